/*
 * Puts the form's rooms into a temporary state, either directly or by filing a repair order that
 * names the state. Opening the form copies the rooms and resets the choices; after the
 * confirmation, the right and the reason are checked before anything is sent.
 */
#include "RoomTemporaryScreenMediator.h"

#include "util/DateUtils.h"

namespace {

constexpr auto temporaryStateFailed = "设置临时态失败";

} // namespace

void RoomTemporaryScreenMediator::viewAdded()
{
    takeRooms();
    resetEntries(theModel.tmpReasons);
    m_kind = G;
    m_filesRepairOrder = false;
    emit changed();
}

void RoomTemporaryScreenMediator::radioGroup_changeHandler(Kind kind)
{
    m_kind = kind;
    // If the model has no such list, the reasons on offer stay as they are.
    if (theModel.tmpReasons)
        m_reason.offer(*theModel.tmpReasons);
    emit changed();
}

void RoomTemporaryScreenMediator::submit()
{
    showing.confirm("是否将所选房间设置为临时态?", [this] { tmpRmSure_triggered_hander(); });
}

bool RoomTemporaryScreenMediator::check() const
{
    // The right depends on the kind and is tested first, so a user without it doesn't get as far
    // as the reason.
    return showing.requireRight(m_kind == G ? Right::FrontOfficeTemporary : Right::HousekeepingTemporary)
           && checkReason();
}

void RoomTemporaryScreenMediator::tmpRmSure_triggered_hander()
{
    if (!check())
        return;
    const ZiruVerFacadeDelegate delegate = save(&RoomTemporaryScreenMediator::updateRoomSta_ResultHander,
                                                &RoomTemporaryScreenMediator::updateRoomSta_FaultHandler);
    if (m_filesRepairOrder) {
        RepairBase order = repairOrder();
        // Start and end are both the business date, so the order covers no span of its own.
        order.sdatetime = order.edatetime = DateUtils::bizDate();
        // G is sent as Z, and H as K.
        order.isRmstaChange = m_kind == G ? "Z" : "K";
        fileRepairOrder(delegate, order);
    } else {
        delegate.saveRoomStaTMP(false, roomStr(), m_reason.code(), m_remark);
    }
}

void RoomTemporaryScreenMediator::updateRoomSta_ResultHander(const amf::Value&)
{
    theModel.roomStr.clear();
    showing.succeed("修改临时态成功");
}

void RoomTemporaryScreenMediator::updateRoomSta_FaultHandler(const Fault& fault)
{
    theModel.roomStr.clear();
    showing.showFault(fault, temporaryStateFailed);
}
