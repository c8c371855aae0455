import QtQuick
import QtQuick.Templates as T
import Tavlo

T.CheckBox {
    id: control

    // For a box that stands on the accent colour.
    property bool inverted: false
    readonly property color fill: inverted ? Theme.accentInk : Theme.accent

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: Theme.controlHeight
    leftPadding: Theme.iconSize + 10
    opacity: !enabled ? Theme.disabledOpacity : down ? 0.7 : 1

    indicator: Rectangle {
        y: (control.height - height) / 2
        width: Theme.iconSize
        height: width
        radius: 6
        color: control.checked ? control.fill : Theme.clear
        border.width: 2
        border.color: control.checked || control.inverted ? control.fill : Theme.outline

        Icon {
            anchors.centerIn: parent
            width: 24
            visible: control.checked
            texture: "tick_Texture"
            color: control.inverted ? Theme.accent : Theme.accentInk
        }
    }

    contentItem: Label {
        text: control.text
        color: control.inverted ? Theme.accentInk : Theme.ink
    }
}
