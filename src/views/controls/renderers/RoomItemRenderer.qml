pragma ComponentBehavior: Bound
import QtQuick
import Tavlo

Tile {
    id: tile

    required property string rmno
    required property string rmtype
    required property string colorField
    required property string tileColor
    required property color captionColor
    required property var icons
    required isSelected

    objectName: "room_" + rmno
    Accessible.name: rmno + " " + rmtype

    Rectangle {
        objectName: "backgroundSkin"
        anchors.fill: parent
        anchors.margins: 1
        color: tile.tileColor || Theme.roomColors[tile.colorField]
        opacity: tile.pressed ? 0.75 : 1
    }
    Label {
        objectName: "roomTypeLabel"
        x: 12
        y: 38
        width: tile.width - 80
        height: 22
        text: tile.rmtype
        color: tile.captionColor
        font.pixelSize: 17
        Accessible.ignored: true
    }
    Label {
        objectName: "roomNoLabel"
        x: 12
        y: 60
        width: tile.width - 46
        height: 34
        text: tile.rmno
        color: tile.captionColor
        font.pixelSize: text.length > 7 ? 15 : text.length > 5 ? 20 : 27
        font.bold: true
        Accessible.ignored: true
    }
    Repeater {
        // Most slots of most rooms are empty, and cost nothing this way.
        model: {
            const flagged = [];
            for (let slot = 0; slot < 6; ++slot) {
                if (tile.icons[slot] in Theme.roomBadges)
                    flagged.push(slot);
            }
            return flagged;
        }

        RoomBadge {
            required property int modelData

            objectName: "image" + (slot + 1)
            slot: modelData
            texture: tile.icons[slot]
        }
    }
    Loader {
        anchors.fill: parent
        anchors.margins: 1
        active: tile.isSelected
        source: "SelectionFrame.qml"
    }
}
