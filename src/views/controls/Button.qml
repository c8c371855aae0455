import QtQuick
import QtQuick.Templates as T
import Tavlo

T.Button {
    id: control

    property string styleName: "BLACK_BUTTON"
    property string texture
    property bool alignLeft: false
    property color ink: look.ink
    readonly property var look: Theme.buttonStyles[styleName]

    implicitWidth: Math.max(implicitHeight, Math.ceil(label.implicitWidth) + label.x + leftPadding + rightPadding)
    implicitHeight: Theme.controlHeight
    horizontalPadding: Theme.margin
    spacing: 8
    font.pixelSize: Theme.fontBody
    opacity: enabled ? 1 : Theme.disabledOpacity

    background: Rectangle {
        radius: Theme.radius
        color: control.down ? control.look.pressedFill : control.look.fill
        border.color: control.look.border
        border.width: control.look.border === Theme.clear ? 0 : Math.max(1, Theme.hairline)
    }

    Item {
        x: control.leftPadding + (control.alignLeft ? 0 : (control.availableWidth - width) / 2)
        width: label.x + label.width
        height: control.height

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            texture: control.texture
            color: control.ink
        }
        Label {
            id: label
            x: control.texture ? Theme.iconSize + (control.text ? control.spacing : 0) : 0
            width: Math.max(0, Math.min(Math.ceil(implicitWidth), control.availableWidth - x))
            height: parent.height
            text: control.text
            font: control.font
            color: control.ink
            Accessible.ignored: true
        }
    }
}
