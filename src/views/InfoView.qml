import QtQuick
import Tavlo
import Tavlo.Mediators

PanelScreen {
    objectName: "InfoView"
    mediator: InfoViewMediator
    title: InfoViewMediator.title

    Rectangle {
        anchors.fill: parent
        color: Theme.surface
    }
    Scroller {
        anchors.fill: parent
        contentHeight: txt.height

        InfoText {
            id: txt
            objectName: "txt"
            width: parent.width
            info: InfoViewMediator.info
        }
    }
}
