/*
 * Gives each screen of the main view a text id and tells the four tabs from the rest.
 */
#pragma once

#include <QString>

/// The ids of the screens inside the main view, as they stand on the back stack.
struct MainView {
    static constexpr auto HOME = "showHome";
    static constexpr auto MESSAGE = "showMessage";
    static constexpr auto CONTACTS = "showContacts";
    static constexpr auto MORE = "showMore";

    static constexpr auto BLANK = "showBlank";
    static constexpr auto ROOMS_LIST = "showRooms";
    static constexpr auto ROOM_DETAIL = "showDetail";
    static constexpr auto ROOM_REPAIR = "showRoomRepair";
    static constexpr auto ROOM_TEMPORARY = "showRoomTemporary";
    static constexpr auto DEVICE_REPAIR = "showDeviceRepair";
    static constexpr auto PAY = "showPay";
    static constexpr auto PAY_ITEMS = "showPayItems";
    static constexpr auto CONTACT_DETAIL = "showContactDetail";
    static constexpr auto ROOM_INFO = "showRoomInfo";
    static constexpr auto ACCOUNT_QUERY = "showAccountList";
    static constexpr auto RENTAL = "showRental";

    // Compares contents, since the id is a QString: "showHome" gives true, "showPay" and an empty
    // id give false. A new tab has to be added to this test as well, or it is treated like any
    // other screen.
    static bool isTab(const QString& id)
    {
        return id == HOME || id == MESSAGE || id == CONTACTS || id == MORE;
    }
};
