import QtQuick
import Tavlo
import Tavlo.Container

DialogPanel {
    id: alert

    required property Alert popUp

    title: popUp.title
    labels: popUp.labels
    contentHeight: Math.min(message.height, roomForContent)
    onTriggered: index => popUp.trigger(index)

    Scroller {
        anchors.fill: parent
        contentHeight: message.height

        Label {
            id: message
            objectName: "message"
            width: parent.width
            bottomPadding: 4
            text: alert.popUp.text
            wrapMode: Text.Wrap
            elide: Text.ElideNone
            lineHeight: 1.25
            horizontalAlignment: lineCount > 3 ? Text.AlignLeft : Text.AlignHCenter
        }
    }
}
