import Tavlo
import Tavlo.Mediators

PanelScreen {
    objectName: "RentalListView"
    mediator: RentalListViewMediator
    title: RentalListViewMediator.rmno + "物品租赁"

    rightItems: Button {
        objectName: "btnReturn"
        horizontalPadding: Theme.gap
        styleName: "QUIET_BUTTON"
        texture: "operation_Texture"
        text: "归还"
        enabled: !RentalListViewMediator.writing
        onClicked: RentalListViewMediator.returnButton_triggreHander()
    }

    RoomRecordList {
        records: RentalListViewMediator
        noRecordsText: "暂无租赁物品"
    }
}
