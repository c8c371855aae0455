import QtQuick
import Tavlo

// A count in a round patch; hidden at 0.
Rectangle {
    id: badge

    property int count
    readonly property var look: Theme.buttonStyles["ROUND_BACKGROUD_BUTTON"]

    visible: count > 0
    width: Math.max(height, label.implicitWidth + 14)
    height: 26
    radius: height / 2
    color: look.fill
    border.color: look.border
    border.width: 2

    Label {
        id: label
        anchors.centerIn: parent
        text: badge.count
        color: badge.look.ink
        font.pixelSize: Theme.fontSmall - 1
        font.bold: true
    }
}
