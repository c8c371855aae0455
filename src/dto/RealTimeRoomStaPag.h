#pragma once

#include "entity/BaseEntity.h"
#include "entity/RealTimeRoomSta.h"

/// The answer to the board query. The board counts the rooms itself and reads none of the tallies.
struct RealTimeRoomStaPag : BaseEntity {
    RECORD(RealTimeRoomStaPag, BaseEntity);
    FIELD(std::optional<QList<RealTimeRoomSta>>, rtrs);
    FIELD(int, countNumber) = 0;
    FIELD(int, cleanRoom) = 0;
    FIELD(int, iCleanRoom) = 0;
    FIELD(int, dirtyRoom) = 0;
    FIELD(int, iDirtyRoom) = 0;
    FIELD(int, maintenance) = 0;
    FIELD(int, lockRoom) = 0;
    FIELD(int, arr) = 0;
    FIELD(int, dep) = 0;
    FIELD(int, select) = 0;
    FIELD(double, updateTime) = numbers::NaN;
    FIELD(int, all) = 0;
    FIELD(int, isClock) = 0;

    /// An answer that brings no room list has no rooms.
    QList<RealTimeRoomSta> rooms() const { return rtrs.value_or(QList<RealTimeRoomSta>()); }
};
