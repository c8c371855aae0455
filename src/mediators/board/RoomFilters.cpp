/*
 * Turns a tab's code into a test on a room, and writes the number of passing rooms into the tab
 * labels. Codes with a floor prefix compare the room's floor, and the others look up a fixed
 * table. `count` takes its tests from `roomsFilterFun`, so a tab's number agrees with the rooms
 * that the same test lets through. The tests overlap, so the numbers need not add up to the number
 * of rooms.
 */
#include "RoomFilters.h"

#include "util/RoomStaClassUtil.h"

namespace roomFilters {

namespace {

using Room = BoardRoom;

Text floorOf(const QString& code)
{
    // "FL_12" gives "12". Other codes give an empty text, by which the callers tell floor tabs
    // from the rest.
    return code.contains("FL_") ? code.mid(3) : Text();
}

Test occupiedWith(Letter Room::*flag)
{
    // Captures a pointer to the member, so one helper serves every flag of the room.
    return [flag](const Room& room) { return room.isOccupied() && Room::isSet(room.*flag); };
}

Test occupiedWith(Letter Room::*field, char value)
{
    return [field, value](const Room& room) { return room.*field == value && room.isOccupied(); };
}

Test vacantWith(char roomSta)
{
    return [roomSta](const Room& room) { return room.roomSta == roomSta && room.isVacant(); };
}

Test with(Letter Room::*field, char value)
{
    return [field, value](const Room& room) { return room.*field == value; };
}

/// Empty for a filter that keeps the label it came with.
QString nameOf(const RoomFilter& filter, const std::optional<RoomStaClass>& scheme)
{
    static const QHash<QString, QString> fixedNames{{"jArr", "将到"}, {"jDep", "将离"}, {"rclock", "钟点"}};
    // A fixed name wins over the one from the hotel's scheme, which is only the default here.
    return fixedNames.value(filter.code, RoomStaClassUtil::getRoomStaIndexDes(filter.code, scheme));
}

} // namespace

Test roomsFilterFun(const QString& code)
{
    // Built once and shared by all calls. An occupied room with `roomSta` 'R' passes "inCleanRm",
    // and a vacant one "cleanRm". "jArr" and the codes for 'O', 'S' and 'I' do not ask about
    // occupancy.
    static const QHash<QString, Test> tests{
        {"all", [](const Room&) { return true; }},
        {"inCleanRm", occupiedWith(&Room::roomSta, 'R')},
        {"inDirtyRm", occupiedWith(&Room::roomSta, 'D')},
        {"cleanRm", vacantWith('R')},
        {"dirtyRm", vacantWith('D')},
        {"ooRm", with(&Room::roomSta, 'O')},
        {"osRm", with(&Room::roomSta, 'S')},
        {"isRm", with(&Room::roomSta, 'I')},
        {"jArr", with(&Room::isArr, 'T')},
        {"jDep", occupiedWith(&Room::isDep, 'T')},
        {"rclock",
         [](const Room& room) {
             // Covers both types that "zd" and "zdcs" count apart, so an occupied room of type 'D'
             // counts under "rclock" and "zd".
             return (room.reserType == 'D' || room.reserType == 'P') && room.isOccupied();
         }},
        {"grp", occupiedWith(&Room::reserType, 'G')},
        {"zd", occupiedWith(&Room::reserType, 'D')},
        {"zdcs", occupiedWith(&Room::reserType, 'P')},
        {"vip", occupiedWith(&Room::isVip)},
        {"mem", occupiedWith(&Room::isMember)},
        {"msg", occupiedWith(&Room::isMessage)},
        {"com", occupiedWith(&Room::isFree)},
        {"long", occupiedWith(&Room::feature, '2')},
        {"hse", occupiedWith(&Room::feature, '1')},
        {"foreign", occupiedWith(&Room::isForeign)},
        {"linkRoom", occupiedWith(&Room::isUnion)},
        {"limit", occupiedWith(&Room::isExceedLimit)},
        {"secrecy", occupiedWith(&Room::isSecret)},
        {"tmp", [](const Room& room) { return Room::isSet(room.isTmp); }},
    };
    if (const Text floor = floorOf(code); !floor.isNone())
        return [floor](const Room& room) { return room.floor == floor; };
    return tests.value(code, [](const Room&) { return false; });
}

void count(HotelData& hotel)
{
    // One pass over the rooms counts every tab: a tower's rooms do not stay in the cache for a pass a tab.
    QList<Test> tests;
    QList<qsizetype> counted; // the filters that show a count, with their tests in the same order
    for (qsizetype i = 0; i < hotel.roomFilter.size(); ++i) {
        const RoomFilter& filter = hotel.roomFilter.at(i);
        // Floor tabs are left to the tally by floor below, which spares a test for each floor. A
        // filter without a name is skipped and keeps its label.
        if (floorOf(filter.code).isNone() && !nameOf(filter, hotel.roomStaClass).isEmpty()) {
            tests.append(roomsFilterFun(filter.code));
            counted.append(i);
        }
    }
    QList<int> passed(tests.size());
    QHash<QString, int> roomsOnFloor;
    for (const Room& room : std::as_const(hotel.rooms)) {
        // A test's bool adds 0 or 1 to the number at the same position.
        for (qsizetype test = 0; test < tests.size(); ++test)
            passed[test] += tests.at(test)(room);
        // A room without a floor adds 0, so it does not count for any floor.
        roomsOnFloor[room.floor.str()] += !room.floor.isNone();
    }

    for (qsizetype test = 0; test < tests.size(); ++test) {
        // `counted` leads from the test's position back to the filter's, which differ as soon as a
        // filter has been skipped.
        RoomFilter& filter = hotel.roomFilter[counted.at(test)];
        // The label is built anew from the name, so counting again replaces the old number. Three
        // arrivals give "将到" with 3 below it.
        filter.descript = nameOf(filter, hotel.roomStaClass) + '\n' + QString::number(passed.at(test));
    }
    for (RoomFilter& filter : hotel.roomFilter) {
        // `descript2` holds the bare floor name and is not changed here, so numbers do not pile
        // up. A floor without rooms shows 0.
        if (const Text floor = floorOf(filter.code); !floor.isNone())
            filter.descript = filter.descript2 + '\n' + QString::number(roomsOnFloor.value(floor.str()));
    }
}

} // namespace roomFilters
