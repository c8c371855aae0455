/*
 * Copies the room list when a form opens and files repair orders against that copy, so rooms
 * picked later don't affect an open form.
 */
#include "RoomFormMediator.h"

#include "util/UserManager.h"

void RoomFormMediator::takeRooms()
{
    m_roomStr = theModel.roomStr.isEmpty() ? theModel.currentRoomNo() : theModel.roomStr;
    emit opened();
}

void RoomFormMediator::fileRepairOrder(const ZiruVerFacadeDelegate& delegate, RepairBase order) const
{
    order.isRoom = "T";
    delegate.saveRepairBaseWithRmnoStr(m_roomStr, order, repairType, UserManager::getHotelGroupId(),
                                       UserManager::getHotelId());
}
