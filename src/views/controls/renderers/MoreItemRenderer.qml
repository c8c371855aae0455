import QtQuick
import Tavlo

Tile {
    id: tile

    property string descript

    Accessible.name: descript

    Rectangle {
        anchors.fill: parent
        anchors.margins: 1
        radius: 4
        color: tile.isSelected ? Theme.accent : tile.pressed ? Theme.pressed : Theme.surface
    }
    Lines {
        anchors.fill: parent
        anchors.margins: 3
        text: tile.descript
        color: tile.isSelected ? Theme.accentInk : Theme.ink
    }
}
