import QtQuick
import Tavlo

// The box behind a text field, with the prompt that shows while the field is empty.
Rectangle {
    id: box

    required property string styleName
    required property bool focused
    property string prompt
    readonly property var look: Theme.inputStyles[styleName]

    radius: Theme.radius
    color: look.fill
    border.color: focused ? look.focusBorder : look.border
    border.width: focused ? 2 : Math.max(1, Theme.hairline)

    Label {
        x: Theme.gap
        width: box.width - 2 * x
        height: Math.min(box.height, Theme.fieldHeight)
        styleName: "CAPTION_LABEL"
        text: box.prompt
    }
}
