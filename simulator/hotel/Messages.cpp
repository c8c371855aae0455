#include "Messages.h"

#include "Operation.h"
#include "Scope.h"

namespace sim {

namespace {

/// The query's three flags ask for check-out checks, for check-in reports and for everything else.
bool isWanted(const Row& message, const QStringList& flags)
{
    const QString kind = message["checkType"].toString();
    const int flag = kind.startsWith("CO") ? 0 : kind == "CI" ? 1 : 2;
    return flags.value(flag) != "0";
}

amf::Value findMessages(const Request& request)
{
    const Scope scope(request[3]);
    // A message that names no room goes to every workstation.
    Rows messages = request.books.records("com.velmora.dto.RoomCheckInfoDto", R"(
        SELECT CAST(c.id AS REAL) AS id, h.hotel_group_id, h.id AS hotel_id, c.check_type, c.sta, c.rmno,
               c.accnt, f.sta AS m_sta, coalesce(f.name, '') AS all_name, c.remark_ask, c.remark_answer,
               c.create_user, c.create_datetime, c.create_datetime AS create_datetime2, c.answer_user,
               c.answer_datetime
        FROM hotel h, room_check c LEFT JOIN folio f ON f.id = c.accnt LEFT JOIN rooms r ON r.rmno = c.rmno
        WHERE c.sta <> '9' AND (r.rmno IS NULL OR )" + scope.condition + ") ORDER BY c.id",
                                          scope.parameters);
    const QStringList flags = request[3]["checkType"].toString().split(',');
    std::erase_if(messages, [&](const Row& message) { return !isWanted(message, flags); });
    return amf::Value::collection(std::move(messages));
}

void changeOpenMessage(Books& books, const amf::Value& id, const QString& assignments, amf::List values)
{
    values.push_back(id);
    if (books
            .run("UPDATE room_check SET " + assignments + " WHERE id = ? AND sta <> '9' RETURNING id", values)
            .empty())
        throw Fault{"该消息不存在或已处理"};
}

amf::Value addChecks(const Request& request)
{
    for (const amf::Value& check : request[0].items())
        request.books.insert("room_check", request.stamped(check));
    return {};
}

amf::Value updateChecks(const Request& request)
{
    for (const amf::Value& check : request[0].items()) {
        changeOpenMessage(request.books, check["id"],
                          "sta = ?, remark_answer = ?, answer_user = ?, answer_datetime = ?, done_user = ?, "
                          "done_datetime = ?",
                          {check["sta"], check["remarkAnswer"], check["answerUser"], check["answerDatetime"],
                           check["doneUser"], check["doneDatetime"]});
    }
    return {};
}

void finish(const Request& request, const amf::Value& id, const amf::Value& user, const amf::Value& remark)
{
    changeOpenMessage(request.books, id, "sta = '9', done_user = ?, done_datetime = ?, remark_answer = ?",
                      {user, request.now, remark});
}

amf::Value receive(const Request& request)
{
    finish(request, request[2], request[3], request[4]);
    return {};
}

amf::Value clearQuickRooms(const Request& request)
{
    for (const amf::Value& id : request[0].items())
        finish(request, id, request.user, {});
    return {};
}

QStringList roomsOfChecks(Books& books, const amf::List& arguments)
{
    return roomsOfRecords(books, arguments.at(0).items());
}

QStringList roomsOfMessages(Books& books, const amf::List& ids)
{
    QStringList rooms;
    for (const amf::Value& id : ids)
        rooms.append(first(books.run("SELECT rmno FROM room_check WHERE id = ?", {id}))["rmno"].toString());
    rooms.removeDuplicates();
    return rooms;
}

QStringList roomsOfAnswers(Books& books, const amf::List& arguments)
{
    amf::List ids;
    for (const amf::Value& check : arguments.at(0).items())
        ids.push_back(check["id"]);
    return roomsOfMessages(books, ids);
}

QStringList roomsOfQuickRooms(Books& books, const amf::List& arguments)
{
    return roomsOfMessages(books, arguments.at(0).items());
}

QStringList roomOfReceipt(Books& books, const amf::List& arguments)
{
    return roomsOfMessages(books, {arguments.at(2)});
}

} // namespace

void sendFromFrontDesk(Books& books, const QString& checkType, const QString& rmno, const QString& remark,
                       const QDateTime& now)
{
    books.run(R"(
        INSERT INTO room_check (check_type, rmno, accnt, remark_ask, create_datetime)
        VALUES (?, ?, (SELECT min(id) FROM folio WHERE rmno = ? AND sta = 'I'), ?, ?))",
              {checkType, rmno, rmno, remark, now});
}

Operations messageOperations()
{
    using namespace takes;
    constexpr Parameter checks = records("com.velmora.entity.RoomCheck");
    return {
        {"findRoomCheckReportInfoDtoBySearchDtoForPhone",
         Twin::Yes,
         {text, text, text, record("com.velmora.dto.RoomCheckQueryDto")},
         findMessages},
        {"addRoomCheck", Twin::Yes, {checks}, addChecks, roomsOfChecks},
        {"updateRoomCheck", Twin::Yes, {checks}, updateChecks, roomsOfAnswers},
        {"updateReceiveForPhone", Twin::No, {group, hotel, number, text, text}, receive, roomOfReceipt},
        {"updateQroomClearByIds", Twin::Yes, {texts}, clearQuickRooms, roomsOfQuickRooms},
    };
}

} // namespace sim
