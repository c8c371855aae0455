/*
 * Answers the client's questions about the state of rooms: the whole board, one room, the details
 * of a room and a named display scheme. The board and the single room share one query and differ
 * only in its condition, so both yield the same members. The functions only read the books, and
 * the table at the end ties each to its operation name and argument types.
 */
#include "Operation.h"
#include "Scope.h"

namespace sim {

namespace {

// The condition becomes part of the SQL, so it must be written by the server's code, with client
// values passed as parameters in the order of its "?". A room without a folio in state 'I' gets
// null for `names`.
Rows liveRooms(Books& books, const QString& condition, const amf::List& parameters)
{
    return books.records("com.velmora.entity.RealTimeRoomSta", R"(
        SELECT r.*, r.rmno AS rmno_inner, h.hotel_group_id, h.id AS hotel_id, h.opened AS update_time,
               (SELECT group_concat(name) FROM folio WHERE rmno = r.rmno AND sta = 'I') AS names
        FROM rooms r, hotel h WHERE )" + condition + " ORDER BY r.id",
                         parameters);
}

amf::Value findBoard(const Request& request)
{
    // The fifth argument, the query record, alone decides which rooms are listed; `countNumber`
    // below counts the rooms left after that.
    const Scope scope(request[4]);
    const Rows rooms = liveRooms(request.books, scope.condition, scope.parameters);
    return amf::Value::object("com.velmora.dto.RealTimeRoomStaPag",
                              {{"rtrs", amf::Value::collection(rooms)},
                               {"countNumber", int(rooms.size())},
                               {"updateTime", double(request.now.toMSecsSinceEpoch())}});
}

amf::Value findRoom(const Request& request)
{
    // A number that matches no room gives null.
    return first(liveRooms(request.books, "r.rmno = ?", {request[0]}));
}

amf::Value findRoomDetail(const Request& request)
{
    // Binds the room number as the one parameter, so each query passed in needs exactly one "?".
    const auto about = [&](const QString& className, const QString& sql) {
        return request.books.records(className, sql, {request[0]});
    };
    const Row room = first(about("com.velmora.dto.RoomToopTip", R"(
        SELECT t.descript AS room_type, NULL AS remark, r.feature
        FROM rooms r LEFT JOIN room_type t ON t.code = r.rmtype WHERE r.rmno = ?)"));
    if (room.isNull())
        return {};

    // `total` gives 0 where a folio has no charges; `sum` would give NULL and wipe out the
    // balance. A balance of 100 with charges of 8 and 12.5 comes to 120.5. The empty class name
    // still turns `arr` and `dep` into dates but leaves ids as integers.
    const Rows guests = about({}, R"(
        SELECT sta, name, id_no, type, sex, arr, dep, company_id, agent_id, source_id, grp_name, secret, vip,
               printf('%.2f', rate) AS real_rate, credit AS creit_account, link_room, remark,
               round(balance + (SELECT total(charge) FROM account WHERE accnt = f.id), 2) AS blance
        FROM folio f WHERE rmno = ? AND sta <> 'O' ORDER BY id)");
    // A reason code is looked up among the reasons first, then among the temporary states, and is
    // shown as it is when neither knows it.
    const Rows periods = about({}, R"(
        SELECT CASE kind WHEN 'OOO' THEN '维修' WHEN 'OS' THEN '锁定' ELSE '临时态' END AS sta,
               begin_date AS arr, end_date AS dep, remark,
               coalesce((SELECT descript FROM reason WHERE code = p.reason),
                        (SELECT descript FROM code_room_tmp WHERE code = p.reason), p.reason) AS reason
        FROM room_period p WHERE rmno = ? ORDER BY id)");
    return room.with("lrif", amf::Value::collection(guests)).with("lrid", amf::Value::collection(periods));
}

amf::Value findScheme(const Request& request)
{
    return first(request.books.records("com.velmora.entity.RoomStaClass",
                                       "SELECT * FROM room_sta_class WHERE room_sta_name = ?", {request[0]}));
}

} // namespace

Operations boardOperations()
{
    using namespace takes;
    return {
        {"findRealTimeRoomSta",
         Twin::No,
         {text, array, number, text, record("com.velmora.dto.RoomStaQueryDto"), integer, integer, integer,
          integer, integer, text, text, group, hotel},
         findBoard},
        {"findRealTimeRoomStaByRmno", Twin::No, {text, group, hotel}, findRoom},
        {"findRoomToopTipByRoomNo", Twin::No, {text, group, hotel}, findRoomDetail},
        {"selectIsTrue", Twin::No, {text, group, hotel}, findScheme},
    };
}

} // namespace sim
