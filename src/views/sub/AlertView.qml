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

        Paragraph {
            id: message
            objectName: "message"
            bottomPadding: 4
            text: alert.popUp.text
            horizontalAlignment: lineCount > 3 ? Text.AlignLeft : Text.AlignHCenter
        }
    }
}
