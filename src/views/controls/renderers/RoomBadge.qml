import QtQuick
import Tavlo

// One flag of a room, in one of the tile's slots: four along the top, and two more under the last two. The tile
// places it across.
Rectangle {
    id: badge

    required property int slot
    required property string texture
    readonly property var look: Theme.roomBadges[texture]

    y: slot < 4 ? 10 : 39
    width: 8 + 17 * glyph.text.length
    height: 25
    radius: 5
    color: Theme.surface

    Label {
        id: glyph
        anchors.centerIn: parent
        text: badge.look?.glyph ?? ""
        color: badge.look?.ink ?? Theme.ink
        font.pixelSize: 17
        Accessible.name: badge.look?.name ?? ""
    }
}
