/*
 * Turns the screen id in the model into the name of the QML screen to show. It relies on
 * `curScreen.toScreen` being written before DO_CHANGE_ACTION is dispatched, as the navigator does.
 */
#include "SubMainViewMediator.h"

#include "constant/MainView.h"
#include "events/ActionEvent.h"

void SubMainViewMediator::viewAdded()
{
    whileShown(ActionEvent::DO_CHANGE_ACTION, [this] { showSubView(); });
}

void SubMainViewMediator::viewRemoved()
{
    m_screen.clear();
}

void SubMainViewMediator::showSubView()
{
    static const QHash<QString, QString> screens{
        {MainView::BLANK, "BlankScreen"},
        {MainView::ROOMS_LIST, "RoomsListScreen"},
        {MainView::ROOM_DETAIL, "RoomScreen"},
        {MainView::ROOM_REPAIR, "RoomRepairScreen"},
        {MainView::ROOM_TEMPORARY, "RoomTemporaryScreen"},
        {MainView::DEVICE_REPAIR, "DeviceRepairScreen"},
        {MainView::PAY, "PayGoodsListScreen"},
        {MainView::PAY_ITEMS, "PayItemListScreen"},
        {MainView::CONTACT_DETAIL, "ContactsDetailView"},
        {MainView::ROOM_INFO, "InfoView"},
        {MainView::ACCOUNT_QUERY, "AccountQueryView"},
        {MainView::RENTAL, "RentalListView"},
    };
    const QString id = theModel.curScreen.toScreen.str();
    // A tab id selects the blank screen, so no old sub screen stays loaded behind the tab. An id
    // missing from the table keeps the current screen.
    m_screen = screens.value(MainView::isTab(id) ? MainView::BLANK : id, m_screen);
    emit screenChanged();
}
