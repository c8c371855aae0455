pragma ComponentBehavior: Bound
import QtQuick
import Tavlo

// A modal card with a title, content and a row of buttons.
Item {
    id: dialog

    default property alias content: body.data
    property string title
    property var labels: []
    property int panelWidth: 400
    property real contentHeight
    // The most that the content can take before the card would leave the window.
    readonly property real roomForContent: height - heading.height - footer.height - 4 * Theme.margin

    signal triggered(int index)

    data: [
        Backdrop {
            color: Theme.scrim
        },
        Rectangle {
            anchors.centerIn: parent
            width: dialog.panelWidth
            height: footer.y + footer.height + Theme.margin
            radius: 16
            color: Theme.surface
            Accessible.role: Accessible.Dialog
            Accessible.name: dialog.title

            Label {
                id: heading
                objectName: "title"
                x: Theme.margin
                width: parent.width - 2 * x
                height: 72
                topPadding: 8
                styleName: "TITLE_LABEL"
                horizontalAlignment: Text.AlignHCenter
                text: dialog.title
            }
            Item {
                id: body
                x: Theme.margin
                y: heading.height
                width: parent.width - 2 * x
                height: dialog.contentHeight
            }
            Row {
                id: footer
                x: Theme.margin
                y: body.y + body.height + (dialog.labels.length ? Theme.margin : 0)
                spacing: Theme.gap

                Repeater {
                    model: dialog.labels

                    Button {
                        required property int index
                        required property string modelData

                        width: (body.width + footer.spacing) / dialog.labels.length - footer.spacing
                        styleName: text === "取消" ? "WHITE_BUTTON" : "BLACK_BUTTON"
                        text: modelData
                        onClicked: dialog.triggered(index)
                    }
                }
            }
        }
    ]
}
