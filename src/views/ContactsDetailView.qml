import QtQuick
import Tavlo
import Tavlo.Mediators

PanelScreen {
    objectName: "ContactsDetailView"
    mediator: ContactsDetailViewMediator
    title: ContactsDetailViewMediator.title

    RowList {
        objectName: "list"
        anchors.fill: parent
        emptyText: "暂无电话"
        model: ContactsDetailViewMediator.lines

        delegate: ListRow {
            required property int index
            required property string descript

            text: descript
            onClicked: ContactsDetailViewMediator.renderer_triggeredHandler(index)
        }
    }
}
