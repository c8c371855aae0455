import QtQuick
import QtQuick.Templates as T
import Tavlo

T.AbstractButton {
    id: tab

    property bool isSelected
    readonly property var look: Theme.buttonStyles["PAY_TAB_BUTTON"]

    implicitWidth: Math.min(200, Math.max(72, Math.ceil(label.implicitWidth) + 2 * label.x))
    Accessible.role: Accessible.PageTab
    Accessible.selected: isSelected

    Rectangle {
        anchors.fill: parent
        color: tab.down ? tab.look.pressedFill : tab.isSelected ? Theme.accentTint : tab.look.fill
    }
    Lines {
        id: label
        x: 16
        y: 4
        width: parent.width - 2 * x
        height: parent.height - 2 * y
        text: tab.text
        color: tab.isSelected ? Theme.accent : tab.look.ink
        pixelSize: Theme.fontBody - 1
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 3
        color: Theme.accent
        visible: tab.isSelected
    }
}
