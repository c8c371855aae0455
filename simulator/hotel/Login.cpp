/*
 * Logs a user in with a token and lets the client describe its workstation. The token yields a
 * user code, which is checked against the users, stored in the session and used to build the
 * answer with the user, station, hotel and rights.
 */
#include "Operation.h"

namespace sim {

namespace {

amf::Value logIn(const Request& request)
{
    const amf::Value& login = request[0];
    // The user comes from the token alone; no user code is read from the login record.
    const QString code = request.session.tokens.take(login["token"].toString());
    const Row user = first(request.books.run("SELECT rights FROM users WHERE code = ?", {code}));
    if (user.isNull())
        throw Fault{"登录令牌无效，请重新登录"};
    // Set only after the user has been found, so a refused login does not change the session's
    // user.
    request.session.user = code;

    const auto entity = [&](const QString& name, const QString& sql, const amf::List& parameters = {}) {
        return first(request.books.records("com.velmora.entity." + name, sql, parameters));
    };
    // This piece ends one column list and opens the FROM clause, so it goes between a query's own
    // columns and its table. It gives the entity the ids of the hotel and its group.
    const QString ofHotel = "h.hotel_group_id, h.id AS hotel_id FROM hotel h, ";
    const Row hotel = first(request.books.run("SELECT biz_date FROM hotel"));
    return amf::Value::object(
        "com.velmora.dto.UserDto",
        {{"user",
          entity("User", "SELECT u.id, u.code, u.name, u.cashier, " + ofHotel + "users u WHERE u.code = ?",
                 {code})},
         {"workStation",
          entity("WorkStation", "SELECT w.*, ? AS mac, " + ofHotel + "workstation w", {login["mac"]})},
         {"hotel",
          entity("Hotel",
                 "SELECT id, hotel_group_id, code, descript, client_type, client_version FROM hotel")},
         {"hotelGroup",
          entity("HotelGroup",
                 "SELECT hotel_group_id AS id, 'G2' AS code, '湖畔集团' AS descript FROM hotel")},
         {"app", entity("App", "SELECT 1 AS id, ? AS code, '客房管理' AS descript", {request[1]})},
         {"authCode", user["rights"]},
         {"loginType", login["loginType"]},
         {"loginTimeClient", login["loginTimeClient"]},
         {"loginTimeAppServer", request.now},
         {"currentDate", request.now},
         {"bizDate", hotel["biz_date"].toDateTime()}});
}

amf::Value describeWorkstation(const Request& request)
{
    const amf::Value& station = request[0];
    // These ids sit inside the record, so they are checked here with the same rules that other
    // operations apply to whole arguments. This happens before the update, so a wrong hotel
    // changes nothing.
    takes::group.checkContent(station["hotelGroupId"]);
    takes::hotel.checkContent(station["hotelId"]);
    // No returned row means that no workstation has this id.
    if (request.books
            .run("UPDATE workstation SET descript = ? WHERE id = ? RETURNING id",
                 {station["descript"], station["id"]})
            .empty())
        throw Fault{"工作站不存在"};
    return {};
}

} // namespace

Operations loginOperations()
{
    using namespace takes;
    // Logging in has to work without a login, hence `needsLogin` is false for this entry.
    return {
        {.name = "loginAppById",
         .twin = Twin::No,
         .parameters = {record("com.velmora.dto.LoginAppDto"), text},
         .run = logIn,
         .destination = "ssoAppFacadeService",
         .needsLogin = false},
        {"updateWorkStationDescript",
         Twin::No,
         {record("com.velmora.entity.WorkStation")},
         describeWorkstation,
         noRoom,
         "workStationStatusFacadeService"},
    };
}

} // namespace sim
