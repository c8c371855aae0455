#include "HomeViewMediator.h"

#include "constant/MainView.h"
#include "controllers/GameController.h"
#include "controllers/ShareObjectController.h"
#include "util/ServerUrlUtil.h"
#include "utils/StringUtils.h"

HomeViewMediator::HomeViewMediator(const Beans& beans)
    : Mediator(beans)
    , m_search(beans.viewManager.backKey())
{
    connect(&m_search, &SearchInput::doSearch, this, &HomeViewMediator::doSearchHandler);
    connect(&m_search, &SearchInput::keyPressed, this, &HomeViewMediator::txtSearch_changeHandler);
    connect(&m_search, &SearchInput::picked, this, &HomeViewMediator::resultPicked);
    connect(&m_search, &SearchInput::closed, &showing, &Showing::closePopUps); // the call key's question
}

void HomeViewMediator::viewAdded()
{
    const bool hasRoomChecks = !theModel.isNoMessageEdition();
    const bool hasDeviceRepair =
        hasRoomChecks && !(theModel.isMury() && ServerUrlUtil::kespContext == ServerUrlUtil::RAZADUVU);

    QList<Tile> tiles{{"房态修改", MainView::ROOM_DETAIL, "room_detail_Texture"},
                      {"迷你吧", MainView::PAY, "room_pay_Texture"},
                      {"房态图", MainView::ROOMS_LIST, "room_detail_Texture"}};
    if (hasRoomChecks)
        tiles.append({"查房报房", MainView::ROOM_DETAIL, "room_message_Texture"});
    tiles.append({"客房报修", MainView::ROOM_REPAIR, "room_repair_Texture"});
    if (hasDeviceRepair)
        tiles.append({"设备报修", MainView::DEVICE_REPAIR, "device_repair_Texture"});
    tiles.append({"入账查询", MainView::ACCOUNT_QUERY, "room_pay_Texture"});
    m_tiles.reset(tiles);
}

void HomeViewMediator::pageLeft()
{
    m_keypadDelay.stop();
    m_search.closeList();
}

void HomeViewMediator::list_changeHandler(int row)
{
    const Tile* tile = m_tiles.find(row);
    if (!tile)
        return;
    if (tile->event == MainView::DEVICE_REPAIR || tile->event == MainView::ROOMS_LIST) {
        if (showing.requireRight(tile->event == MainView::ROOMS_LIST ? Right::RoomBoard
                                                                     : Right::DeviceRepair))
            changeView(tile->event);
        return;
    }

    type = tile->event;
    emit roomWanted();
    m_keypadDelay.start(100ms, [this] { m_search.openList(); });
}

void HomeViewMediator::doSearchHandler()
{
    const QString keyword = m_search.keyword();
    const bool fromContacts = beans.soController.searchFromContacts();
    const bool fromPhone = beans.soController.searchFromPhone();

    QList<SearchData> results;
    for (const SearchData& entry : std::as_const(theModel.searchVector)) {
        const bool isWanted =
            (fromContacts || !entry.isServerContacts) && (fromPhone || !entry.isPhoneContacts);
        if (isWanted && !keyword.isEmpty() && utils::StringUtils::contains(entry.searchKey(), keyword))
            results.append(entry);
    }
    m_search.dataProvider()->reset(results);
}

void HomeViewMediator::txtSearch_changeHandler(const QString& key)
{
    if (key == SearchInput::CALL_KEY)
        showing.adopt(beans.gameController.call({{}, m_search.text()}));
    else
        m_search.search(m_search.text());
}

void HomeViewMediator::resultPicked(const SearchData& entry)
{
    m_search.closeList();
    if (entry.isContact())
        return showing.adopt(beans.gameController.call({entry.contactsName, entry.contactsPhone}));
    theModel.curRealTimeRoomSta = RealTimeRoomSta::numbered(entry.roomNo);
    changeView(type.isEmpty() ? MainView::ROOM_DETAIL : type);
}

void HomeViewMediator::changeView(const QString& screenId)
{
    type.clear();
    m_keypadDelay.stop();
    // Here and not when the tile is touched: a message opened in between would send the minibar to its own
    // folio.
    if (screenId == MainView::ROOM_DETAIL || screenId == MainView::PAY)
        theModel.isRoomCheck = false;
    if (screenId == MainView::ROOM_DETAIL)
        theModel.curRoomCheckInfoDto = {};
    if (screenId == MainView::ROOM_REPAIR)
        theModel.roomStr.clear();
    showing.openScreen(MainView::HOME, screenId);
}
