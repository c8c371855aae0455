import QtQuick
import Tavlo

// A dark frame inside a light one, so that it shows on any colour, and a tick in the corner.
Rectangle {
    objectName: "selectedSkin"
    color: Theme.clear
    border.color: Theme.accent
    border.width: 4

    Rectangle {
        anchors.fill: parent
        anchors.margins: 4
        color: Theme.clear
        border.color: Theme.surface
        border.width: 3
    }
    Rectangle {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        width: 34
        height: 30
        color: Theme.surface
        border.color: Theme.accent
        border.width: 4

        Icon {
            anchors.centerIn: parent
            width: 24
            texture: "tick_Texture"
        }
    }
}
