#include "Operation.h"

namespace sim {

namespace {

/// Why and for how long rooms are out of order ("OOO"), locked ("OS") or in a temporary state ("TMP").
struct Period {
    QString kind;
    amf::Value begin, end, reason, remark;
};

QString oneOf(const amf::Value& code, const QStringList& allowed)
{
    if (!allowed.contains(code.toString()))
        throw Fault{"无效的房态：" + code.toString()};
    return code.toString();
}

Rows namedRooms(Books& books, const amf::Value& roomList)
{
    Rows rooms;
    for (const QString& rmno : roomList.toString().split(',', Qt::SkipEmptyParts)) {
        rooms.push_back(first(books.run("SELECT * FROM rooms WHERE rmno = ?", {rmno})));
        if (rooms.back().isNull())
            throw Fault{"房号不存在：" + rmno};
    }
    if (rooms.empty())
        throw Fault{"请选择房间"};
    return rooms;
}

bool isBlocked(const Row& room)
{
    return room["room_sta"] == "O" || room["room_sta"] == "S";
}

void set(Books& books, const Row& room, const QString& column, const QString& value)
{
    books.run("UPDATE rooms SET " + column + " = ? WHERE id = ?", {value, room["id"]});
}

/// A room has at most one temporary period and one of the other kinds.
void endPeriod(Books& books, const Row& room, bool temporary)
{
    books.run("DELETE FROM room_period WHERE rmno = ? AND (kind = 'TMP') = ?",
              {room["rmno"], int(temporary)});
}

void beginPeriod(const Request& request, const amf::Value& roomList, const Period& period)
{
    const bool temporary = period.kind == "TMP";
    if (!temporary
        && !(period.begin.toDateTime().isValid() && period.begin.toDateTime() <= period.end.toDateTime()))
        throw Fault{"起止日期无效"};
    for (const Row& room : namedRooms(request.books, roomList)) {
        endPeriod(request.books, room, temporary);
        request.books.run("INSERT INTO room_period VALUES (NULL, ?, ?, ?, ?, ?, ?, ?)",
                          {room["rmno"], period.kind, period.begin, period.end, period.reason, period.remark,
                           request.user});
        if (temporary)
            set(request.books, room, "is_tmp", "T");
        else
            set(request.books, room, "room_sta", period.kind == "OOO" ? "O" : "S");
    }
}

QString stateAfterRelease(const Request& request)
{
    return oneOf(request[1], {"R", "D", "I", "T"});
}

amf::Value changeState(const Request& request)
{
    for (const Row& room : namedRooms(request.books, request[0])) {
        if (isBlocked(room))
            throw Fault{room["room_sta"] == "O" ? "维修房不能修改房态" : "锁定房不能修改房态"};
        set(request.books, room, "room_sta", oneOf(request[1], {"R", "D", "I"}));
    }
    return {};
}

amf::Value block(const Request& request)
{
    beginPeriod(request, request[0],
                {oneOf(request[3], {"OOO", "OS"}), request[1], request[2], request[4], request[5]});
    return {};
}

amf::Value unblock(const Request& request)
{
    const QString state = stateAfterRelease(request);
    for (const Row& room : namedRooms(request.books, request[0])) {
        endPeriod(request.books, room, false);
        if (isBlocked(room))
            set(request.books, room, "room_sta", state);
    }
    return {};
}

amf::Value setTemporary(const Request& request)
{
    beginPeriod(request, request[1], {"TMP", request.now, request.now, request[2], request[3]});
    return {};
}

amf::Value releaseTemporary(const Request& request)
{
    const QString state = stateAfterRelease(request);
    for (const Row& room : namedRooms(request.books, request[0])) {
        endPeriod(request.books, room, true);
        set(request.books, room, "is_tmp", "F");
        if (room["is_tmp"] == "T" && !isBlocked(room))
            set(request.books, room, "room_sta", state);
    }
    return {};
}

amf::Value orderDeviceRepair(const Request& request)
{
    request.books.insert("repair", request.stamped(request[0]));
    return {};
}

amf::Value orderRoomRepair(const Request& request)
{
    const amf::Value order = request.stamped(request[1]);
    for (const Row& room : namedRooms(request.books, request[0]))
        request.books.insert("repair", order.with("rmno", room["rmno"]));

    static const QHash<QString, QString> periodKinds{{"O", "OOO"}, {"S", "OS"}, {"Z", "TMP"}, {"K", "TMP"}};
    if (order["isRmstaChange"] != "N") {
        beginPeriod(request, request[0],
                    {periodKinds[oneOf(order["isRmstaChange"], periodKinds.keys())], order["sdatetime"],
                     order["edatetime"], order["reason"], order["remark"]});
    }
    return {};
}

/// The rooms in the list that the argument at that place names.
template <std::size_t place>
QStringList roomsIn(Books& /*books*/, const amf::List& arguments)
{
    QStringList rooms = arguments.at(place).toString().split(',', Qt::SkipEmptyParts);
    rooms.removeDuplicates();
    return rooms;
}

} // namespace

Operations roomStateOperations()
{
    using namespace takes;
    constexpr Parameter order = record("com.velmora.entity.RepairBase");
    return {
        {"updateRoomSta", Twin::Yes, {text, text}, changeState, roomsIn<0>},
        {"saveRoomStaOS", Twin::Yes, {text, date, date, text, text, text}, block, roomsIn<0>},
        {"updateRoomStaOSForCancel", Twin::Yes, {text, text, text}, unblock, roomsIn<0>},
        {"saveRoomStaTMP", Twin::Yes, {flag, text, text, text}, setTemporary, roomsIn<1>},
        {"updateRoomStaTMPForCancel", Twin::Yes, {text, text, text}, releaseTemporary, roomsIn<0>},
        {"saveRepairBase", Twin::Yes, {order, integer}, orderDeviceRepair, noRoom},
        {"saveRepairBase", Twin::No, {text, order, integer, group, hotel}, orderRoomRepair, roomsIn<0>},
    };
}

} // namespace sim
