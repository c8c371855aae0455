import Tavlo
import Tavlo.Mediators

PanelScreen {
    objectName: "AccountQueryView"
    mediator: AccountQueryViewMediator
    title: AccountQueryViewMediator.rmno + "房间迷你吧入账记录"

    RoomRecordList {
        records: AccountQueryViewMediator
        noRecordsText: "暂无入账记录"
    }
}
