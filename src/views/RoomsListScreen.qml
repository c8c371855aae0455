import QtQuick
import Tavlo
import Tavlo.Mediators

PanelScreen {
    objectName: "RoomsListScreen"
    mediator: RoomsListScreenMediator
    title: "房态图"

    rightItems: HeaderButton {
        objectName: "roomStaPick"
        text: RoomsListScreenMediator.actionLabel
        onClicked: RoomsListScreenMediator.openActions()
    }

    Connections {
        target: RoomsListScreenMediator.tiles

        function onRestarted() { roomStatusList.restart(); }
    }

    FilterStrip {
        id: strip
        tabs: RoomsListScreenMediator.tabs
    }

    TileList {
        id: roomStatusList
        objectName: "roomStatusList"
        anchors.fill: parent
        anchors.topMargin: strip.height
        model: RoomsListScreenMediator.tiles
        onDragUp: RoomsListScreenMediator.refresh_touchHandler()
        onDragDown: RoomsListScreenMediator.refresh_touchHandler()

        delegate: RoomItemRenderer {
            required property int index

            onFlipped: RoomsListScreenMediator.tiles.toggle(index)
        }
    }
}
