/*
 * Works out the six icons of a room's tile from its flags. The rules are evaluated for the room
 * and then applied from top to bottom, so their order in the table decides which icon wins a slot.
 */
#include "RoomStatusIcon.h"

QStringList RoomStatusIcon::slotsOf(const BoardRoom& room)
{
    constexpr auto isSet = &BoardRoom::isSet;
    const bool occupied = room.isOccupied();
    const bool departing = isSet(room.isDep) && !room.isVacant();
    const bool hourly = occupied && !isSet(room.isLive);

    // Within a slot, a later flag hides an earlier one.
    const struct {
        // Counts from 1. A room that is due to arrive and to depart meets all three rules of slot
        // 1 and ends with `JDJL`.
        int slot;
        const char* icon;
        bool applies;
    } rules[]{
        {1, JD, isSet(room.isArr)},
        {1, JL, departing},
        {1, JDJL, departing && isSet(room.isArr)},
        {2, MESSAGE, occupied && isSet(room.isMessage)},
        {2, SECRET, occupied && isSet(room.isSecret)},
        {3, CX, occupied && isSet(room.isExceedLimit)},
        {4, Tuan, occupied && room.reserType == 'G'},
        {4, ZD, hourly && room.reserType == 'D'},
        {4, ZDZS, hourly && room.reserType == 'P'},
        {4, FREE, occupied && isSet(room.isFree)},
        {4, ZY, occupied && room.feature == '1'},
        {4, CB, occupied && room.feature == '2'},
        {5, VIP, occupied && isSet(room.isVip)},
        {5, HY, occupied && isSet(room.isMember)},
        {5, TMP, isSet(room.isTmp)},
        {5, FOREIGN, occupied && isSet(room.isForeign)},
        {6, LINK, occupied && isSet(room.isUnion)},
    };

    QStringList icons(6, Default);
    for (const auto& [slot, icon, applies] : rules) {
        // A room without a status keeps the default in all six slots, whatever its flags say.
        if (applies && !room.roomSta.isEmpty())
            icons[slot - 1] = icon;
    }
    return icons;
}
