import QtQuick
import Tavlo

// A caption and its field in one white box.
Rectangle {
    id: box

    property alias caption: caption.text
    property alias captionName: caption.objectName
    property alias field: field

    width: parent ? parent.width : 0
    height: 64
    radius: Theme.radius
    color: Theme.surface
    border.color: Theme.accentInkSoft
    border.width: field.activeFocus ? 3 : 0

    Button {
        id: caption
        width: 96
        height: parent.height
        styleName: "LOGIN_LABEL_BUTTON"
        focusPolicy: Qt.NoFocus
        onClicked: field.forceActiveFocus()
    }
    Rectangle {
        x: caption.width - 6
        anchors.verticalCenter: parent.verticalCenter
        width: 1
        height: 28
        color: Theme.line
    }
    TextField {
        id: field
        x: caption.width
        width: box.width - x
        height: parent.height
        styleName: "LOGIN_TEXTINPUT"
        inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase | Qt.ImhPreferLatin
        Accessible.name: box.caption
    }
}
