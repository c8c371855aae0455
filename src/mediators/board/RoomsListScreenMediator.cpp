/*
 * Loads the live rooms and spreads them over the filter tabs. Entering the screen or refreshing
 * shows the busy overlay and then asks the server; the reply is stored in theModel.rooms, counted
 * for the tab labels, and the tab is reopened. Whenever a tab is shown, setIndexData filters the
 * stored rooms into m_tiles.
 */
#include "RoomsListScreenMediator.h"

#include "RoomFilters.h"
#include "dto/RealTimeRoomStaPag.h"

// The callbacks let m_release share this screen's selection check, write handlers and clean-up.
RoomsListScreenMediator::RoomsListScreenMediator(const Beans& beans)
    : Mediator(beans)
    , m_release(showing, {.rooms = [this] { return requireSelection().text(); },
                          .delegate = [this] { return change(); },
                          .cancelled = [this] { endAction(); }})
{
    connect(&m_tabs, &FilterTabs::tabShown, this, &RoomsListScreenMediator::setIndexData);
}

void RoomsListScreenMediator::viewAdded()
{
    showLabels();
    setActionLabel({});
    refresh_touchHandler();
}

void RoomsListScreenMediator::viewRemoved()
{
    m_tiles.setRooms({}, {});
}

void RoomsListScreenMediator::backButton_triggeredHandler()
{
    m_tabs.cleanIndex();
    showing.goBack();
}

void RoomsListScreenMediator::refresh_touchHandler()
{
    showing.showBusy();
    showing.after(100ms, [this] { refresh(); });
}

void RoomsListScreenMediator::refresh()
{
    // A late reply goes to takeRooms alone: it updates the stored rooms but leaves the overlay,
    // the labels and the tiles as they are.
    call<ZiruVerFacadeDelegate>(&RoomsListScreenMediator::findRealTimeRoomSta_ResultHandler,
                                &RoomsListScreenMediator::findRealTimeRoomSta_FaultHandler,
                                {.lateResult = std::bind_front(&RoomsListScreenMediator::takeRooms, this)})
        .findRealTimeRoomSta(theModel);
}

void RoomsListScreenMediator::takeRooms(const amf::Value& detail)
{
    // A reply that can't be read as a page leaves the former rooms in place.
    if (const auto page = amf::toRecord<RealTimeRoomStaPag>(detail))
        theModel.rooms = BoardRoom::listOf(page->rooms());
}

void RoomsListScreenMediator::findRealTimeRoomSta_ResultHandler(const amf::Value& detail)
{
    showing.hideBusy();
    // The order matters: the counts need the new rooms, and the reopened tab filters them.
    takeRooms(detail);
    calcRmNum();
    m_tabs.reopen();
}

void RoomsListScreenMediator::findRealTimeRoomSta_FaultHandler(const Fault&)
{
    showing.hideBusy();
    showing.showError("查询最新房态失败");
    // The tiles stay as they were, with the rooms picked and the place scrolled to, for another pull.
}

void RoomsListScreenMediator::calcRmNum()
{
    roomFilters::count(theModel);
    showLabels();
}

void RoomsListScreenMediator::showLabels()
{
    QStringList labels;
    QStringList codes;
    for (const RoomFilter& filter : std::as_const(theModel.roomFilter)) {
        labels.append(filter.descript);
        codes.append(filter.code);
    }
    m_tabs.setLabels(labels, codes);
}

void RoomsListScreenMediator::setIndexData(int index)
{
    // For an index outside the list, value gives a default filter instead of failing.
    m_tiles.setRooms(filterRooms(theModel.roomFilter.value(index).code), theModel.roomStaClass);
}

RoomTiles::Rooms RoomsListScreenMediator::filterRooms(const QString& currentCode) const
{
    return {theModel.rooms, roomFilters::roomsFilterFun(currentCode)};
}
