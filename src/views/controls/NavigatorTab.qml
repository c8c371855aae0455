import QtQuick
import QtQuick.Templates as T
import Tavlo

T.AbstractButton {
    id: tab

    required property string label
    required property string defaultIcon
    required property string defaultSelectedIcon
    property bool selected

    text: label
    focusPolicy: Qt.ClickFocus
    Accessible.role: Accessible.PageTab
    Accessible.selected: selected

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 10
        width: 68
        height: 40
        radius: height / 2
        color: tab.selected ? Theme.accent : tab.down ? Theme.pressed : Theme.clear

        Icon {
            anchors.centerIn: parent
            texture: tab.selected ? tab.defaultSelectedIcon : tab.defaultIcon
            color: tab.selected ? Theme.accentInk : Theme.accent
        }
    }
    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 54
        text: tab.label
        color: tab.selected ? Theme.accent : Theme.inkSoft
        font.pixelSize: Theme.fontSmall
        font.bold: tab.selected
        Accessible.ignored: true
    }
}
