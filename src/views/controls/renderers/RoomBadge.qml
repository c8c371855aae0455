import QtQuick
import Tavlo

// One flag of a room, in one of the tile's slots: four along the top, and two more under the last two.
Rectangle {
    id: badge

    required property int slot
    required property string texture
    readonly property var look: Theme.roomBadges[texture]
    readonly property int column: slot < 4 ? slot : slot - 2

    // From the right, which leaves the first slot room for its two glyphs.
    x: column === 0 ? 11 : (parent?.width ?? 0) - 6 - 29 * (4 - column)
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
