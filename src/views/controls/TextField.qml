import QtQuick
import QtQuick.Templates as T
import Tavlo

T.TextField {
    id: control

    property string styleName: "REMARK_TEXTINPUT"
    // In place of the field's own, which cuts a character beyond U+FFFF in half.
    property int maximumLength: 32767
    // A field that nobody is editing reads as a label does: from the start of its text, whether the text was
    // set or the field has just been left, and a text longer than the field up to its last whole character,
    // and an ellipsis.
    readonly property bool elided: !activeFocus && contentWidth > width - leftPadding - Theme.gap

    implicitWidth: 200
    implicitHeight: Theme.fieldHeight
    leftPadding: Theme.gap
    rightPadding: elided ? width - leftPadding - wholeCharactersWidth(displayText) : Theme.gap
    verticalAlignment: TextInput.AlignVCenter
    font.pixelSize: Theme.fontBody
    color: Theme.ink
    selectionColor: Theme.accent
    selectedTextColor: Theme.accentInk
    opacity: enabled ? 1 : Theme.disabledOpacity
    onTextChanged: {
        TextLimit.keep(control, maximumLength)
        if (!activeFocus)
            cursorPosition = 0
    }
    // The field keeps its cursor in view, so the cursor goes back to the start whenever nobody is editing.
    // Turning the scrolling off as the field was left did not redraw it: it went on showing the end.
    onActiveFocusChanged: if (!activeFocus) cursorPosition = 0

    // How far the characters of `shown` that fit before the ellipsis reach; the binding hands the text in so
    // as to measure each new one.
    function wholeCharactersWidth(shown: string): real {
        const end = positionAt(width - Theme.gap - ellipsis.width, height / 2, TextInput.CursorOnCharacter)
        return positionToRectangle(end).x - positionToRectangle(0).x
    }

    Row {
        id: ellipsis
        x: control.width - control.rightPadding + spacing
        y: control.baselineOffset - height
        visible: control.elided
        spacing: 3
        Repeater {
            model: 3
            Rectangle {
                width: 3
                height: width
                radius: width / 2
                color: Theme.ink
            }
        }
    }

    background: InputBackground {
        styleName: control.styleName
        focused: control.activeFocus
        prompt: control.length || control.preeditText ? "" : control.placeholderText
    }
}
