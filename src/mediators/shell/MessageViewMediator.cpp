#include "MessageViewMediator.h"

#include "business/delegates/ZiruVerFacadeDelegate.h"
#include "constant/MainView.h"
#include "events/ActionEvent.h"

void MessageViewMediator::viewAdded()
{
    whileShown(ActionEvent::REFRESH_MSGNUM, [this] { refresh(); });
    whileShown(ActionEvent::DO_CHECK_ACTION, [this] { getRoomMsg(); });
    refresh();
}

void MessageViewMediator::viewRemoved()
{
    m_touchedRows = 0;
    m_messages.reset();
}

void MessageViewMediator::refresh()
{
    if (!showing.isOn() || m_touchedRows > 0)
        return;
    m_messages.update(theModel.messageList, [](const MessageItem& item) {
        return std::pair(item.code, item.roomCheckInfoDto["id"]);
    });
}

void MessageViewMediator::touchEnded()
{
    m_touchedRows = std::max(0, m_touchedRows - 1);
    showing.after(0ms, [this] { refresh(); }); // not while the touched row is still handling its touch
}

void MessageViewMediator::button_triggeredHandler()
{
    theModel.messageCount = 0;
    dispatcher.dispatch(ActionEvent(ActionEvent::DO_CHECK_ACTION, "checkAction"));
}

void MessageViewMediator::getRoomMsg()
{
    showing
        .call<ZiruVerFacadeDelegate>(
            {.result = std::bind_front(&MessageViewMediator::roomCheck_ResultHander, this,
                                       ++theModel.messagesAsked),
             .fault = std::bind_front(&MessageViewMediator::roomCheck_FaultHander, this)})
        .findRoomCheckReportInfoDtoBySearchDtoForPhone({}, "S", {}, theModel.messageQuery());
}

void MessageViewMediator::roomCheck_ResultHander(quint64 asked, const amf::Value& detail)
{
    if (theModel.takeMessages(asked, detail.items(), MessageItem::Remark::Trimmed))
        refresh();
}

void MessageViewMediator::roomCheck_FaultHander(const Fault& detail)
{
    showing.showFault(detail, "获取信息失败");
}

void MessageViewMediator::list_changeHandler(int row)
{
    const MessageItem* item = m_messages.find(row);
    if (!item)
        return;
    theModel.curRealTimeRoomSta = RealTimeRoomSta::numbered(item->rmno);
    theModel.isRoomCheck = true;
    theModel.mainMasterId = item->roomCheckInfoDto["accnt"].toText();
    theModel.curRoomCheckInfoDto = item->roomCheckInfoDto;
    showing.openScreen(MainView::MESSAGE, MainView::ROOM_DETAIL);
}
