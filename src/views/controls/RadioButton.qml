import QtQuick
import QtQuick.Templates as T
import Tavlo

// Of the radio buttons that share a parent, one is chosen.
T.RadioButton {
    id: control

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: Theme.fieldHeight
    leftPadding: Theme.iconSize + 10
    opacity: !enabled ? Theme.disabledOpacity : down ? 0.7 : 1

    contentItem: Label {
        text: control.text
    }

    indicator: Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: Theme.iconSize
        height: width
        radius: width / 2
        color: Theme.clear
        border.width: 2
        border.color: control.checked ? Theme.accent : Theme.outline

        Rectangle {
            anchors.fill: parent
            anchors.margins: 6
            radius: width / 2
            visible: control.checked
            color: Theme.accent
        }
    }
}
