import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tavlo

// A value at the right end of its row. The whole width is the target that opens its picker.
T.Button {
    id: control

    readonly property var look: Theme.buttonStyles["LABEL_BUTTON"]

    Layout.fillWidth: true
    implicitHeight: Theme.fieldHeight
    rightPadding: arrow.width + 8

    contentItem: Label {
        text: control.text
        color: control.look.ink
        horizontalAlignment: Text.AlignRight
        // A Latin name, as a department may have, breaks only between its words; a word too wide for the
        // field shrinks, and what still will not fit its height is elided. A Chinese one breaks anywhere.
        wrapMode: Text.WordWrap
        minimumPixelSize: Theme.fontSmall - 2
        fontSizeMode: Text.Fit
        Accessible.ignored: true
    }

    background: Rectangle {
        radius: Theme.radius
        color: control.down ? control.look.pressedFill : control.look.fill
    }

    Icon {
        id: arrow
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 22
        texture: "arrow_down_Texture"
        color: Theme.outline
    }
}
