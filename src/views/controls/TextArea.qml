import QtQuick
import QtQuick.Templates as T
import Tavlo

// A field of several lines, which grows with its text.
T.TextArea {
    id: control

    property string styleName: "REMARK_TEXTINPUT"
    property int maximumLength: 512
    property int minimumHeight: 140

    implicitWidth: 200
    implicitHeight: Math.max(minimumHeight, Math.ceil(contentHeight) + topPadding + bottomPadding)
    padding: Theme.gap
    textFormat: TextEdit.PlainText
    wrapMode: TextEdit.Wrap
    font.pixelSize: Theme.fontBody
    color: Theme.ink
    selectionColor: Theme.accent
    selectedTextColor: Theme.accentInk

    onTextChanged: TextLimit.keep(control, maximumLength)

    background: InputBackground {
        styleName: control.styleName
        focused: control.activeFocus
    }
}
