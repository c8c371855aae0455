/*
 * Loads a server list into the rows, keeps track of the selected one, and empties both when the
 * view goes. An answer replaces all rows at once and drops the selection, as the old index could
 * point at another record.
 */
#include "RoomRecordsMediator.h"

#include "business/delegates/FCommonFacadedelegate.h"
#include "events/MessageBoxEvent.h"
#include "util/UserManager.h"

void RoomRecordsMediator::viewRemoved()
{
    m_rows.reset();
    m_isLoaded = false;
    m_selectedIndex = -1;
}

void RoomRecordsMediator::loadRows(const QString& listCode, const QString& filter, const QString& failure)
{
    // Also when the line is down: whoever checks a doubtful posting would take silence for "not booked".
    const auto findAccountIn_FaultHander = [this, failure](const Fault&) {
        showing.showMessage(MessageBoxEvent::FATAL, failure);
    };
    showing
        .call<FCommonFacadedelegate>(
            {.result = std::bind_front(&RoomRecordsMediator::findAccountIn_ResultHander, this),
             .fault = findAccountIn_FaultHander,
             .taken = findAccountIn_FaultHander})
        .listBySyslistMeta(UserManager::getHotelGroupId(), UserManager::getHotelId(), listCode, filter);
}

void RoomRecordsMediator::findAccountIn_ResultHander(const amf::Value& reply)
{
    m_rows.reset({reply.items().begin(), reply.items().end()});
    m_isLoaded = true;
    // This also emits changed, which announces m_isLoaded, so the flag has to be set before it.
    clearSelection();
}

void RoomRecordsMediator::renderer_triggeredHandler(int row)
{
    m_selectedIndex = row;
    emit changed();
}
