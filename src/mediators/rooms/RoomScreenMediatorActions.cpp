#include "RoomScreenMediator.h"

#include "RoomCheckRecords.h"
#include "constant/MainView.h"
#include "events/ActionEvent.h"
#include "util/UserManager.h"

namespace {

constexpr auto stateChangeFailed = "修改房态失败";
constexpr auto checkStepFailed = "操作失败";

} // namespace

void RoomScreenMediator::list_changeHander(int row)
{
    if (const RoomAction* action = m_listData.find(row))
        run(action->event);
}

void RoomScreenMediator::run(RoomAction::Code action)
{
    using enum RoomAction::Code;
    switch (action) {
    case showPay:
        return open(MainView::PAY);
    case showRental:
        return open(MainView::RENTAL);
    case showClean:
        return confirmState("干净房", "R");
    case showDirty:
        return confirmState("脏房", "D");
    case showCheck:
        if (showing.requireRight(Right::ChangeRoomState))
            stateChange().updateRoomSta(theModel.currentRoomNo(), "I");
        return;
    case showRepair:
        if (showing.requireRight(Right::OutOfOrder))
            openForm(MainView::ROOM_REPAIR);
        return;
    case showJieRepair:
        return m_pickers.releaseOutOfOrder();
    case showTemporary:
        return openForm(MainView::ROOM_TEMPORARY);
    case showJieTemporary:
        return m_pickers.releaseTemporary();
    case showOpenHouse:
        return answerMessage(Right::RoomReport, roomChecks::ANSWERED);
    case showOpenOver:
        return answerMessage(Right::FinishRoomReport, roomChecks::DONE);
    case showCheckOut:
        return answerMessage(Right::RoomCheck, roomChecks::ANSWERED);
    case showCheckOutOver:
        return setRoomCheckOver(showing.requireRight(Right::FinishRoomCheck));
    case showActiveCheck:
        return requestCheck();
    case qrCheckOver:
        return qroomHander();
    case receive:
        return receiveHander();
    }
}

void RoomScreenMediator::txtInfo_TouchHandler(double distance)
{
    constexpr double swipe = 80;
    // Leaving would lose the answer to a write, and the step could be sent again on the way back.
    if (std::abs(distance) <= swipe || !showing.isOn() || isWriting())
        return;
    theModel.room_info = m_page.info;
    open(MainView::ROOM_INFO);
}

void RoomScreenMediator::open(const QString& screenId) const
{
    showing.openScreen(MainView::ROOM_DETAIL, screenId);
}

void RoomScreenMediator::openForm(const QString& screenId) const
{
    theModel.roomStr.clear(); // or the form would act on rooms left selected on the board
    open(screenId);
}

void RoomScreenMediator::confirmState(const QString& kind, const QString& sta)
{
    if (!showing.requireRight(Right::ChangeRoomState))
        return;
    const QString rmno = theModel.currentRoomNo();
    showing.confirm(QString("是否将所选房间设置为%1?\n房号：%2").arg(kind, rmno),
                    [this, rmno, sta] { stateChange().updateRoomSta(rmno, sta); });
}

ZiruVerFacadeDelegate RoomScreenMediator::stateChange()
{
    return write<ZiruVerFacadeDelegate>(&RoomScreenMediator::updateRoomSta_ResultHander,
                                        &RoomScreenMediator::updateRoomSta_FaultHandler, stateChangeFailed);
}

void RoomScreenMediator::updateRoomSta_ResultHander(const amf::Value&)
{
    showing.succeed("修改成功");
}

void RoomScreenMediator::updateRoomSta_FaultHandler(const Fault& detail)
{
    m_page.showsInfo = false;
    emit changed();
    showing.showFault(detail, stateChangeFailed);
}

void RoomScreenMediator::answerMessage(const Right& right, const QString& flagSta)
{
    if (showing.requireRight(right))
        checkStep().updateRoomCheck({roomChecks::getRoomCheckList(theModel.curRoomCheckInfoDto, flagSta)});
}

void RoomScreenMediator::requestCheck()
{
    if (showing.requireRight(Right::RequestRoomCheck))
        checkStep().addRoomCheck(
            {roomChecks::activeCheckRecord(theModel.currentRoomNo(), theModel.mainMasterId)});
}

void RoomScreenMediator::qroomHander()
{
    checkStep().updateQroomClearByIds({theModel.curRoomCheckInfoDto["id"].toString()});
}

void RoomScreenMediator::receiveHander()
{
    checkStep().updateReceiveForPhone(UserManager::getHotelGroupId(), UserManager::getHotelId(),
                                      theModel.curRoomCheckInfoDto["id"].toNumber(),
                                      UserManager::getUserCode(), "Tavlo接收");
}

void RoomScreenMediator::setRoomCheckOver(bool flag)
{
    m_page.endsCheck = flag;
    emit changed();
}

void RoomScreenMediator::OKButton_triggeredHander(const QString& remark)
{
    if (!m_page.endsCheck)
        return;
    RoomCheckInfo& row = theModel.curRoomCheckInfoDto;
    row = row.with("remarkAnswer", Text(remark));
    checkStep().updateRoomCheck({roomChecks::updateRoomCheckSta(row)});
}

ZiruVerFacadeDelegate RoomScreenMediator::checkStep()
{
    return write<ZiruVerFacadeDelegate>(&RoomScreenMediator::updateRoomCheck_ResultHander,
                                        &RoomScreenMediator::updateRoomCheck_FaultHander, checkStepFailed);
}

void RoomScreenMediator::updateRoomCheck_ResultHander(const amf::Value&)
{
    showing.succeed("操作成功");
    dispatcher.dispatch(ActionEvent::REFRESH_MSG);
}

void RoomScreenMediator::updateRoomCheck_FaultHander(const Fault& detail)
{
    showing.showFault(detail, checkStepFailed);
}
