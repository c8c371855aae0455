/*
 * Checks how AMF values become typed records and how records become values and JSON text. Captured
 * server replies show that the records declare exactly the members received; hand-made objects
 * show what happens to members of the wrong kind, to foreign items in a list and to text that
 * needs escaping. The class names have to be registered first, which the fixture does.
 */
#include "business/RpcClassAliasManager.h"
#include "dto/RealTimeRoomStaPag.h"
#include "dto/RoomToopTip.h"
#include "dto/UserDto.h"
#include "entity/CodeArticle.h"
#include "entity/SysOption.h"
#include "platform/amf/Captures.h"
#include "support/Printers.h"

#include <QJsonDocument>
#include <QJsonObject>

using amf::Value;

namespace {

class Records : public testing::Test {
protected:
    Records() { RpcClassAliasManager::init(); }

    template <typename R>
    static R received(const amf::Members& members)
    {
        return amf::toRecord<R>(Value::object(amf::classAlias<R>, members)).value();
    }

    template <typename R>
    static void expectMembersOf(const Value& captured)
    {
        // Order does not count, but a member missing on either side fails, so a change to the
        // record or to the captured reply shows up here.
        EXPECT_THAT(amf::Schema<R>::instance().names,
                    testing::UnorderedElementsAreArray(captured.traits().names));
    }

    const QDateTime noon{QDate(2024, 3, 5), QTime(12, 0)};
};

} // namespace

TEST_F(Records, TheCapturedLoginFillsEveryNestedRecord)
{
    const Value reply = capturedResult("login");
    const UserDto login = amf::toRecord<UserDto>(reply).value();
    EXPECT_EQ(login.bizDate, noon);
    EXPECT_EQ(login.workStation.value().code, "W'1");
    EXPECT_EQ(login.hotelGroup.value().id, 2);
    // The logo ends in a zero byte, which has to survive as part of the data.
    EXPECT_EQ(login.hotel.value().logo, QByteArray::fromHex("89504e4700"));
    EXPECT_TRUE(login.hotel.value().clientVersion.isNone());

    expectMembersOf<UserDto>(reply);
    expectMembersOf<User>(reply["user"]);
    expectMembersOf<WorkStation>(reply["workStation"]);
    expectMembersOf<Hotel>(reply["hotel"]);
    expectMembersOf<HotelGroup>(reply["hotelGroup"]);
    expectMembersOf<App>(reply["app"]);
}

TEST_F(Records, TheCapturedBoardBringsEveryRoom)
{
    const Value reply = capturedResult("rooms-2000");
    const Rows& rows = reply["rtrs"].items();
    const QList<RealTimeRoomSta> rooms = amf::toRecord<RealTimeRoomStaPag>(reply).value().rtrs.value();
    ASSERT_EQ(rooms.size(), 2000);
    expectMembersOf<RealTimeRoomStaPag>(reply);
    expectMembersOf<RealTimeRoomSta>(rows[0]);
    expectMembersOf<RoomToopTip>(capturedResult("guest-rows"));
    for (const int row : {0, 1, 1999}) {
        const Value room = amf::toValue(rooms[row]);
        for (const QString& name : room.traits().names)
            EXPECT_EQ(room[name], rows[row][name]) << qPrintable(name);
    }
}

TEST_F(Records, AMemberOfAnotherKindIsConvertedOrLeavesTheDefault)
{
    const auto option = received<SysOption>({{"unknown", 1},
                                             {"id", "41"},
                                             {"hotelId", Value::map()},
                                             {"catalog", 3000000001.0},
                                             {"item", {}},
                                             {"isMod", Value::array()},
                                             {"listOrder", 7.9},
                                             {"createDatetime", "2024-03-05 12:00:00"},
                                             {"modifyDatetime", Value::date(1e300)}});
    // The text "41" becomes a number, and a map in a number field gives NaN. As text, 3000000001
    // has neither fraction nor exponent. An array leaves the default "F". 7.9 is cut to 7, while
    // 1e30, too large for an integer, gives 0.
    EXPECT_EQ(option.id, 41);
    EXPECT_TRUE(std::isnan(option.hotelId));
    EXPECT_EQ(option.catalog, "3000000001");
    EXPECT_EQ(option.item, Text());
    EXPECT_EQ(option.isMod, "F");
    EXPECT_EQ(option.listOrder, 7);
    EXPECT_EQ(option.createDatetime, noon);
    EXPECT_FALSE(option.modifyDatetime.isValid());
    EXPECT_EQ(option.setValue, "''");
    EXPECT_EQ(received<SysOption>({{"listOrder", 1e30}}).listOrder, 0);
    EXPECT_FALSE(received<RealTimeRoomStaPag>({{"rtrs", "none"}}).rtrs);
}

TEST_F(Records, AListKeepsItsOwnKindOfRecordInAnyMemberOrderWithPricesInCents)
{
    const QString alias = "com.velmora.entity.CodeArticle";
    const auto articles = amf::toRecords<CodeArticle>(Value::array({
        Value::object(alias, {{"code", "A"}, {"price", 0.125}}),
        Value(),
        Value::map({{"code", "a map"}}),
        Value::object("com.velmora.entity.App", {{"code", "another record"}}),
        Value::object(alias, {{"price", "2.344"}, {"code", "B"}}),
        Value::object(alias, {{"price", numbers::NaN}}),
    }));
    // Three of six items stay: the null, the map without a class and the object of another class
    // are dropped. Prices are rounded to cents, 0.125 up to 0.13 and the text "2.344" down to
    // 2.34, and NaN stays NaN.
    ASSERT_EQ(articles.size(), 3);
    EXPECT_EQ(double(articles[0].price), 0.13);
    EXPECT_EQ(articles[1].code, "B");
    EXPECT_EQ(double(articles[1].price), 2.34);
    EXPECT_TRUE(std::isnan(articles[2].price));
}

TEST_F(Records, TheJsonTextQuotesEverythingButRecordsAndLeavesOutNoneAndBytes)
{
    EXPECT_EQ(BaseEntity::toJson(UserDto()), "{}");

    qputenv("TZ", "EST5"); // the hotel's wall clock counts, wherever the device believes it is
    // Unescaped, its quotes would end the name early and could add a member `code` to the user;
    // the check that `code` is undefined guards against that.
    const QString awkward = "\"李\\\n\r\t\x01\",\"code\":\"ADMIN";
    UserDto login;
    // 16:00:05 UTC is 00:00:05 of the next day at eight hours ahead, which is the expected text;
    // the zone set above would give 11:00:05.
    login.bizDate = QDateTime(QDate(2024, 3, 4), QTime(16, 0, 5), Qt::UTC);
    login.user.emplace().name = awkward;
    login.user->id = 3000000001;
    login.hotel.emplace().logo = "PNG";

    const QJsonDocument json = QJsonDocument::fromJson(BaseEntity::toJson(login).toUtf8());
    EXPECT_THAT(json.object().keys(), testing::ElementsAre("bizDate", "hotel", "user"));
    EXPECT_EQ(json["bizDate"].toString(), "2024-03-05 00:00:05");
    EXPECT_EQ(json["user"]["name"].toString(), awkward);
    EXPECT_EQ(json["user"]["id"].toString(), "3000000001");
    EXPECT_EQ(json["user"]["deptId"].toString(), "NaN");
    EXPECT_EQ(json["user"]["cashier"].toString(), "0");
    EXPECT_TRUE(json["user"]["code"].isUndefined());
    EXPECT_TRUE(json["hotel"]["code"].isString());
    EXPECT_TRUE(json["hotel"]["logo"].isUndefined());
}
