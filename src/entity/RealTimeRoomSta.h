#pragma once

#include "EntityInfo.h"

/// The live state of one room. Its flags are the texts "T" and "F".
struct RealTimeRoomSta : EntityInfo {
    RECORD(RealTimeRoomSta, EntityInfo);
    FIELD(Text, names);
    FIELD(Text, building);
    FIELD(Text, floor);
    FIELD(Text, rmno);
    FIELD(Text, rmnoInner);
    FIELD(Text, rmtype);
    FIELD(Text, rmclass);
    FIELD(Text, roomSta); // "R" clean, "D" dirty, "I" inspected, "O" out of order, "S" locked
    FIELD(Text, occSta);  // "O" occupied, "V" vacant
    FIELD(Text, isAddBed);
    FIELD(Text, isVip);
    FIELD(Text, isMember);
    FIELD(Text, isSecret);
    FIELD(Text, isMessage);
    FIELD(Text, isTmp);
    FIELD(Text, isFree);
    FIELD(Text, isUnion);
    FIELD(Text, linkId);
    FIELD(Text, grpAccnt);
    FIELD(Text, isForeign);
    FIELD(Text, isArr);
    FIELD(Text, isDep);
    FIELD(Text, isFuture);
    FIELD(Text, reserType); // "G" group, "D" and "P" hourly stays
    FIELD(Text, feature);   // "1" house use, "2" long stay
    FIELD(Text, isVilla);
    FIELD(Text, villaSta);
    FIELD(Text, isLive);
    FIELD(Text, isExceedLimit);
    FIELD(Text, abbreviated);
    FIELD(QDateTime, updateTime);
    FIELD(Text, expand);

    static bool isSet(const Text& flag) { return !flag.isEmpty() && flag != "F"; }
    bool isOccupied() const { return occSta == "O"; }
    bool isVacant() const { return occSta == "V"; }

    /// Names a room for a screen that will load the rest.
    static RealTimeRoomSta numbered(const Text& rmno)
    {
        RealTimeRoomSta room;
        room.rmno = rmno;
        return room;
    }
};
