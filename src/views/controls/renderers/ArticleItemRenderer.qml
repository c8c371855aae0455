import QtQuick
import Tavlo

Tile {
    id: tile

    property string descript

    Accessible.name: descript

    Rectangle {
        objectName: "backgroundSkin"
        anchors.fill: parent
        anchors.margins: 1
        color: tile.pressed ? Theme.pressed : tile.isSelected ? Theme.accentTint : Theme.surface

        Label {
            // In the middle, but a long name moves up to stay clear of the tick.
            readonly property real lowest: parent.height - 30

            x: Theme.gap
            y: Math.min((parent.height - contentHeight) / 2, lowest - contentHeight)
            width: parent.width - 2 * x
            height: lowest - 6
            text: tile.descript
            wrapMode: Text.Wrap
            fontSizeMode: Text.Fit
            minimumPixelSize: Theme.fontSmall
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignTop
            Accessible.ignored: true
        }
        SelectionFrame {
            objectName: "selectedSkin"
            anchors.fill: parent
            visible: tile.isSelected
        }
    }
}
