import Tavlo
import Tavlo.Mediators

PanelScreen {
    objectName: "RentalListView"
    mediator: RentalListViewMediator
    title: RentalListViewMediator.rmno + "物品租赁"

    rightItems: HeaderButton {
        objectName: "btnReturn"
        text: "归还"
        enabled: !RentalListViewMediator.writing
        onClicked: RentalListViewMediator.returnButton_triggreHander()
    }

    RoomRecordList {
        records: RentalListViewMediator
        noRecordsText: "暂无租赁物品"
    }
}
