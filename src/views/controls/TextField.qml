import QtQuick
import QtQuick.Templates as T
import Tavlo

T.TextField {
    id: control

    property string styleName: "REMARK_TEXTINPUT"
    // In place of the field's own, which cuts a character beyond U+FFFF in half.
    property int maximumLength: 32767

    implicitWidth: 200
    implicitHeight: Theme.fieldHeight
    leftPadding: Theme.gap
    rightPadding: Theme.gap
    verticalAlignment: TextInput.AlignVCenter
    // Or a long text would show its end, and not its beginning.
    autoScroll: activeFocus
    font.pixelSize: Theme.fontBody
    color: Theme.ink
    selectionColor: Theme.accent
    selectedTextColor: Theme.accentInk
    opacity: enabled ? 1 : Theme.disabledOpacity
    onTextChanged: TextLimit.keep(control, maximumLength)

    background: InputBackground {
        styleName: control.styleName
        focused: control.activeFocus
        prompt: control.length || control.preeditText ? "" : control.placeholderText
    }
}
