/*
 * Looks up guests' folios, posts charges to them and changes the state of rentals. A posting is
 * checked against the folio and the transaction code, then filed as one account row with an
 * article row for each line. Refusals are thrown as `Fault`, even halfway through the lines, and
 * rely on the caller to undo what was booked. The two functions at the end name the rooms that a
 * posting or a rental change touches.
 */
#include "Operation.h"

#include <cmath>

namespace sim {

namespace {

amf::Value findFoliosOfRoom(const Request& request)
{
    return amf::Value::collection(
        request.books.run("SELECT id, sta, name FROM folio WHERE rmno = ? ORDER BY id", {request[0]}));
}

amf::Value findFolio(const Request& request)
{
    const Row folio = first(request.books.records(
        "com.velmora.entity.MasterBase", "SELECT id, sta, rmno FROM folio WHERE id = ?", {request[0]}));
    // A folio that is not found gives a plain null, not a map with a null inside.
    return folio.isNull() ? folio : amf::Value::map({{"masterBase", folio}});
}

void checkCharge(const amf::Value& line)
{
    // Refuses NaN and infinities only; zero and negative amounts pass.
    if (!std::isfinite(line["charge"].toNumber()))
        throw Fault{"金额无效：" + line["charge"].toString()};
}

/// Nothing tells a repeated posting from a second sale, so a repeat charges the guest again.
amf::Value post(const Request& request)
{
    Books& books = request.books;
    const amf::Value& account = request[0];
    // Only a folio in state 'I' or 'S' takes charges, so an unknown id and any other state are
    // refused alike.
    if (books.run("SELECT 1 FROM folio WHERE id = ? AND sta IN ('I', 'S')", {account["accnt"]}).empty())
        throw Fault{"该登记单不存在或已结账，不能入账"};
    if (books.run("SELECT 1 FROM code_transaction WHERE code = ?", {account["taCode"]}).empty())
        throw Fault{"费用码不存在：" + account["taCode"].toString()};
    checkCharge(account);

    const amf::Value bizDate = first(books.run("SELECT biz_date FROM hotel"))["biz_date"];
    // The posting gets the hotel's business date, whatever date the client sent. Its new id links
    // the article lines below to it.
    const amf::Value id = books.insert("account", request.stamped(account).with("bizDate", bizDate));
    for (const amf::Value& line : request[1].items()) {
        checkCharge(line);
        // Each line takes the account's transaction code, replacing one of its own.
        books.insert("account_article",
                     request.stamped(line).with("accountId", id).with("taCode", account["taCode"]));
    }
    return {};
}

amf::Value updateRental(const Request& request)
{
    // `RETURNING` yields a row only when one was updated, so an empty result means that the id is
    // unknown or the rental already has the state 'O'.
    if (request.books
            .run("UPDATE rental SET sta = ? WHERE id = ? AND sta <> 'O' RETURNING id",
                 {request[3], request[2]})
            .empty())
        throw Fault{"租赁记录不存在或已归还"};
    return {};
}

QStringList roomsOfPosting(Books& books, const amf::List& arguments)
{
    return roomsOfRecords(books, {arguments.at(0)});
}

QStringList roomOfRental(Books& books, const amf::List& arguments)
{
    // The call names only the rental, so the room is found through the folio that the rental is
    // charged to.
    return {first(books.run("SELECT f.rmno FROM rental r JOIN folio f ON f.id = r.accnt WHERE r.id = ?",
                            {arguments.at(2)}))["rmno"]
                .toString()};
}

} // namespace

Operations folioOperations()
{
    using namespace takes;
    return {
        {"findRoomStaClassDtoByRoomNo", Twin::No, {text, group, hotel}, findFoliosOfRoom},
        {"findMasterById", Twin::Yes, {number}, findFolio},
        {"saveAccountArticle",
         Twin::Yes,
         {record("com.velmora.entity.Account"), records("com.velmora.entity.AccountArticle")},
         post,
         roomsOfPosting},
        {"updateRentalForZiruVer", Twin::No, {group, hotel, number, text}, updateRental, roomOfRental},
    };
}

} // namespace sim
