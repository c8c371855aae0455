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
            anchors.fill: parent
            anchors.margins: Theme.gap
            text: tile.descript
            wrapMode: Text.Wrap
            fontSizeMode: Text.Fit
            minimumPixelSize: Theme.fontSmall
            horizontalAlignment: Text.AlignHCenter
            Accessible.ignored: true
        }
        SelectionFrame {
            objectName: "selectedSkin"
            anchors.fill: parent
            visible: tile.isSelected
        }
    }
}
