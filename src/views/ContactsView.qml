import QtQuick
import Tavlo
import Tavlo.Mediators

TabPage {
    objectName: "ContactsView"
    mediator: ContactsViewMediator

    Header {
        title: "联系"
    }

    RowList {
        objectName: "list"
        anchors.fill: parent
        anchors.topMargin: Theme.headerHeight
        model: ContactsViewMediator.categories

        delegate: ListRow {
            required property int index
            required property string label
            required property string category

            minimumHeight: 84
            text: label
            iconTexture: category + "_Texture"
            onClicked: ContactsViewMediator.list_changeHander(index)
        }
    }
}
