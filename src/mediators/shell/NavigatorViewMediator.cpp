/*
 * Fills the tab bar and decides whether a tab page or a sub screen is in front. A change of screen
 * takes two events: the first moves the last id of the model's back stack into
 * `curScreen.toScreen`, and the second, DO_CHANGE_ACTION, acts on that id, here by selecting a tab
 * or raising the sub screen flag.
 */
#include "NavigatorViewMediator.h"

#include "business/delegates/WorkStationStatusFacadeDelegate.h"
#include "events/ActionEvent.h"
#include "util/DateUtils.h"
#include "util/UserManager.h"
#include "utils/StringUtils.h"

NavigatorViewMediator::NavigatorViewMediator(const Beans& beans)
    : Mediator(beans)
{
    dispatcher.subscribe(ActionEvent::SHOW_SUBVIEW_ACTION, this, [this] { showSubView(); });
}

void NavigatorViewMediator::viewAdded()
{
    theModel.workStationDescript = UserManager::getWorkStationDescript();

    QList<Tab> tabs{
        {"首页", MainView::HOME, "HomeView", "home_withe_Texture", "home_blue_Texture"},
        {"消息", MainView::MESSAGE, "MessageView", "message_withe_Texture", "message_blue_Texture"},
        {"联系", MainView::CONTACTS, "ContactsView", "contact_withe_Texture", "contact_blue_Texture"},
        {"设置", MainView::MORE, "MoreView", "more_withe_Texture", "more_blue_Texture"}};
    // Index 1 is the message tab. Without it the later tabs move down by one, contacts from 2 to
    // 1, which is why `showTab` finds a tab by its id.
    if (theModel.isNoMessageEdition())
        tabs.removeAt(1);
    m_tabs.reset(tabs);
    // Needs the rows set just before, since it searches them for the id.
    showTab(MainView::HOME);
    refreshMsgNumFunc();

    whileShown(ActionEvent::DO_CHANGE_ACTION, [this] { doShowSubView(); });
    whileShown(ActionEvent::REFRESH_MSGNUM, [this] { refreshMsgNumFunc(); });
    whileShown(ActionEvent::DO_CHECK_ACTION, [this] { showMessage(); });
    whileShown(ActionEvent::DO_SETTING_ACTION, [this] { showSetting(); });
    showing.onBackKey([this] { toBack(); });
    showing.after(1000ms, [this] { checkWorkStation(); });
}

void NavigatorViewMediator::viewRemoved()
{
    m_tabs.reset();
    m_selectedIndex = 0;
    m_showsSubScreen = false;
}

void NavigatorViewMediator::showSubView()
{
    // An empty stack clears `toScreen`, and then no change is dispatched, so the page in front
    // stays.
    theModel.curScreen.toScreen = theModel.screenVector.isEmpty() ? Text() : theModel.screenVector.takeLast();
    if (utils::StringUtils::isNotEmpty(theModel.curScreen.toScreen))
        dispatcher.dispatch(ActionEvent::DO_CHANGE_ACTION);
}

void NavigatorViewMediator::doShowSubView()
{
    const QString id = theModel.curScreen.toScreen.str();
    if (MainView::isTab(id))
        return showTab(id);
    m_showsSubScreen = true;
    emit changed();
}

void NavigatorViewMediator::showTab(const QString& id)
{
    // An id without a row, such as the message tab's when that was removed, leaves the selection
    // as it was, but the sub screen is still put away.
    for (int i = 0; i < m_tabs.rowCount(); ++i) {
        if (m_tabs.items()[i].action == id)
            m_selectedIndex = i;
    }
    m_showsSubScreen = false;
    emit changed();
}

void NavigatorViewMediator::toBack()
{
    if (m_showsSubScreen)
        showing.goBack();
    else if (m_selectedIndex == 0)
        showing.confirmExit();
    else
        showTab(MainView::HOME);
}

void NavigatorViewMediator::refreshMsgNumFunc()
{
    // Counts the list that the messages tab shows; the model's own `messageCount` belongs to the
    // poll.
    m_messageCount = int(theModel.messageList.size());
    emit changed();
}

void NavigatorViewMediator::checkWorkStation()
{
    if (!theModel.workStationDescript.isEmpty())
        return;
    // A workstation still without a description a second after the view was added gets one made
    // from the local time. The model takes it before the request goes out, without waiting for an
    // answer.
    theModel.workStationDescript = "Tavlo" + DateUtils::format(DateUtils::localTime(), "YYYYMMDDJJ");
    WorkStationStatusFacadeDelegate({}, {}).describeOwnWorkStation(theModel.workStationDescript);
}
