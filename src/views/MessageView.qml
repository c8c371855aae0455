import QtQuick
import Tavlo
import Tavlo.Mediators

TabPage {
    objectName: "MessageView"
    mediator: MessageViewMediator

    Header {
        title: "消息"
    }

    RowList {
        objectName: "list"
        anchors.fill: parent
        anchors.topMargin: Theme.headerHeight
        anchors.bottomMargin: button.height + 2 * Theme.gap
        emptyText: "暂无消息"
        model: MessageViewMediator.messages

        delegate: ListRow {
            required property int index
            required property string texture
            required property string descript

            styleName: "CUSTOM_ITEMRENDER_LIST"
            text: descript
            iconTexture: texture
            onDownChanged: down ? MessageViewMediator.touchBegan() : MessageViewMediator.touchEnded()
            onClicked: MessageViewMediator.list_changeHandler(index)
        }
    }

    Button {
        id: button
        objectName: "button"
        x: Theme.margin
        y: parent.height - height - Theme.gap
        width: parent.width - 2 * x
        styleName: "WHITE_BUTTON"
        text: "刷新"
        onClicked: MessageViewMediator.button_triggeredHandler()
    }
}
