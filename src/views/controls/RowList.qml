import QtQuick
import QtQuick.Templates as T
import Tavlo

ListView {
    id: list

    // Shown in place of the rows while there are none.
    property string emptyText

    clip: true
    reuseItems: true
    // Qt builds buffered rows in the background, and stumbles when the model is reset meanwhile.
    cacheBuffer: 0
    currentIndex: -1
    flickableDirection: Flickable.VerticalFlick
    T.ScrollIndicator.vertical: ScrollIndicator {}

    Column {
        parent: list
        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.round(list.height * 0.3)
        spacing: Theme.gap
        visible: list.count === 0 && list.emptyText !== ""

        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 64
            texture: "empty_Texture"
            color: Theme.outline
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            styleName: "CAPTION_LABEL"
            text: list.emptyText
        }
    }
}
