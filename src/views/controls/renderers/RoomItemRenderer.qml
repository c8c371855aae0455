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

    // The room type runs up to the badges beside it, when there are any.
    readonly property real besideType: hasBadge(4) ? badgeX(4) : hasBadge(5) ? badgeX(5) : width - 4

    // Slots 0 to 3 along the top, and 4 and 5 under the last two. From the right, which leaves the first slot
    // room for its two glyphs.
    function badgeX(slot: int): real {
        const column = slot < 4 ? slot : slot - 2;
        return column === 0 ? 11 : width - 6 - 29 * (4 - column);
    }
    function hasBadge(slot: int): bool {
        return icons[slot] in Theme.roomBadges;
    }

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
        width: tile.besideType - x - 4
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
        // A long number shrinks to the tile rather than lose its end.
        font.pixelSize: 27
        minimumPixelSize: 12
        fontSizeMode: Text.HorizontalFit
        font.bold: true
        Accessible.ignored: true
    }
    Repeater {
        // Most slots of most rooms are empty, and cost nothing this way.
        model: {
            const flagged = [];
            for (let slot = 0; slot < 6; ++slot) {
                if (tile.hasBadge(slot))
                    flagged.push(slot);
            }
            return flagged;
        }

        RoomBadge {
            required property int modelData

            objectName: "image" + (slot + 1)
            x: tile.badgeX(slot)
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
