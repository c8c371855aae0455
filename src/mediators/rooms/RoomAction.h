#pragma once

#include "entity/RealTimeRoomSta.h"
#include "models/MessageItem.h"

/// One entry of the room screen's list.
struct RoomAction {
    enum class Code {
        showPay,
        showClean,
        showDirty,
        showCheck,
        showRepair,
        showJieRepair,
        showTemporary,
        showJieTemporary,
        showRental,
        showOpenHouse,
        showOpenOver,
        showCheckOut,
        showCheckOutOver,
        showActiveCheck,
        qrCheckOver,
        receive,
    };
    QString label;
    Code event;
    QString icon;

    static QList<RoomAction> forState(const RealTimeRoomSta& room);
    /// For a room with a guest in house.
    static QList<RoomAction> forFolio(bool isNoMessageEdition);
    /// Only the steps that the message's kind and state allow.
    static QList<RoomAction> setBtnRoomCheckEnable(const RoomCheckInfo& row);
};
