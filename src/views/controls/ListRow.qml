import QtQuick
import QtQuick.Templates as T
import Tavlo

// One row of a list: an icon if it has one, a text that wraps, and an arrow.
T.ItemDelegate {
    id: control

    property string iconTexture
    property string styleName
    readonly property var look: Theme.rowStyles[styleName]
    property string accessory: look.accessory
    property int minimumHeight: look.height
    readonly property int patchSize: Math.min(48, minimumHeight - 12)

    width: parent ? parent.width : 0
    implicitHeight: Math.max(minimumHeight, Math.ceil(implicitContentHeight) + topPadding + bottomPadding)
    verticalPadding: Theme.gap
    leftPadding: Theme.margin + (iconTexture ? patchSize + 16 : 0)
    rightPadding: Theme.margin + 28
    font.pixelSize: Theme.fontBody

    // A list only stops drawing a row that waits to be reused; it would still be there for a screen reader.
    ListView.onPooled: visible = false
    ListView.onReused: visible = true

    background: Rectangle {
        color: control.down ? Theme.pressed : control.highlighted ? Theme.accentTint : Theme.surface

        Rectangle {
            x: Theme.margin
            anchors.verticalCenter: parent.verticalCenter
            width: control.patchSize
            height: width
            radius: Theme.radius
            color: Theme.accentTint
            visible: control.iconTexture !== ""

            Icon {
                anchors.centerIn: parent
                texture: control.iconTexture
            }
        }
        Icon {
            x: parent.width - width - 16
            anchors.verticalCenter: parent.verticalCenter
            width: control.highlighted ? Theme.iconSize : 22
            texture: control.highlighted ? "tick_Texture" : control.accessory
            color: control.highlighted ? Theme.accent : Theme.outline
        }
        Hairline {
            anchors.bottom: parent.bottom
        }
    }

    contentItem: Label {
        text: control.text
        font: control.font
        wrapMode: Text.Wrap
        maximumLineCount: control.look.lines || undefined
        elide: control.look.lines ? Text.ElideRight : Text.ElideNone
        Accessible.ignored: true
    }
}
