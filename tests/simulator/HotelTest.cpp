#include "Caller.h"

using amf::Value;

namespace {

const QDateTime noon(QDate(2024, 3, 5), QTime(12, 0));

Value entity(const QString& name, amf::Members members)
{
    return Value::object("com.velmora.entity." + name, std::move(members));
}

class SimulatorHotel : public testing::Test {
protected:
    Rows list(const char* code, const Value& filter = {})
    {
        return caller.call("listBySyslistMeta", {2.0, 9.0, code, filter}, Caller::lists).items();
    }
    Rows board(amf::Members scope = {})
    {
        amf::List arguments = capturedRequest("rooms")["body"].items();
        arguments[4] = Value::object("com.velmora.dto.RoomStaQueryDto", std::move(scope));
        return caller.call("findRealTimeRoomSta", arguments)["rtrs"].items();
    }
    /// Housekeeping state, temporary flag and the reasons of the room's periods.
    QString state(const char* rmno)
    {
        const Value room = caller.call("findRealTimeRoomStaByRmno", {rmno, 2.0, 9.0});
        const Value detail = caller.call("findRoomToopTipByRoomNo", {rmno, 2.0, 9.0});
        return room["roomSta"].toString() + room["isTmp"].toString()
               + column(detail["lrid"].items(), "reason");
    }
    QString messages(amf::Members query = {})
    {
        const Value filter = Value::object("com.velmora.dto.RoomCheckQueryDto", std::move(query));
        return column(
            caller.call("findRoomCheckReportInfoDtoBySearchDtoForPhone", {{}, "S", {}, filter}).items(),
            "id");
    }
    bool refuses(const char* operation, amf::List arguments, const QString& destination = Caller::rooms)
    {
        return answerTo(caller.start(operation, std::move(arguments), destination))["faultCode"]
               == "Server.Processing";
    }

    sim::HotelServer server{{.scopeType = "floor", .scopeValue = "1,2", .now = [] { return noon; }}};
    Caller caller{server};
    Value login = caller.logIn();
};

TEST_F(SimulatorHotel, GivesAClientAllThatItLoadsAfterLogin)
{
    EXPECT_EQ(login["bizDate"].toDateTime(), noon.date().startOfDay());
    EXPECT_EQ(login["authCode"].toString().split(',').size(), 14);
    const Value option = caller.call("findSysOptionByCatalogItem", {"house", "rmmap_box_mode"});
    EXPECT_EQ(caller.call("selectIsTrue", {option["setValue"], 2.0, 9.0})["lLblColor"].toString(),
              "0xFFFFFF");
    EXPECT_EQ(column(list("workStationConrol", "station_code = 'W''1'"), "setValue"), "1,2");
    EXPECT_EQ(list("fpos_filter", "a.workstation_code = 'W''1'").size(), 1u);
    for (const char* code :
         {"code_transaction_list", "room_maint_reason", "dept_maint_reason", "room_lock_reason", "department",
          "list_userContact_f", "list_phoneExtno_f", "list_contact_f", "list_I_room_floor_f"})
        EXPECT_GE(list(code).size(), 3u) << code;

    const Value renamed =
        entity("WorkStation", {{"id", 77.0}, {"hotelGroupId", 2.0}, {"hotelId", 9.0}, {"descript", "三楼"}});
    caller.call("updateWorkStationDescript", {renamed}, "workStationStatusFacadeService");
    EXPECT_EQ(caller.logIn()["workStation"]["descript"].toString(), "三楼");
}

TEST_F(SimulatorHotel, TheBoardHasEveryStateAndFlagAndKeepsToAScope)
{
    const Rows rooms = board();
    ASSERT_EQ(rooms.size(), 120u);
    // The server's entities hold their ids as longs, which travel as doubles however small.
    for (const char* id : {"id", "hotelGroupId", "hotelId"})
        EXPECT_EQ(rooms.front()[id].kind(), Value::Kind::Number) << id;
    for (const char* flag : {"isArr", "isDep", "isTmp", "isVip", "isMember", "isSecret", "isMessage",
                             "isFree", "isUnion", "isForeign", "isLive", "isExceedLimit"})
        EXPECT_TRUE(column(rooms, flag).contains('T')) << flag;
    const auto kinds = [&](const QString& of) {
        return column(
            server.query("SELECT DISTINCT " + of + " AS kind FROM rooms WHERE kind NOT NULL ORDER BY 1"),
            "kind");
    };
    EXPECT_EQ(kinds("occ_sta || room_sta"), "OD,OI,OR,VD,VI,VO,VR,VS");
    EXPECT_EQ(kinds("coalesce(reser_type, feature)"), "1,2,D,G,P");

    EXPECT_EQ(board({{"building", "B"}}).size(), 60u);
    EXPECT_EQ(board({{"floor", "1,2"}}).size(), 40u);
    EXPECT_EQ(column(board({{"rmnoStr", "101,620,10"}}), "rmno"), "101,620");
    EXPECT_EQ(sim::HotelServer({.rooms = 2000}).query("SELECT DISTINCT rmno FROM rooms").size(), 2000u);
}

TEST_F(SimulatorHotel, StateChangesShowInLaterAnswers)
{
    EXPECT_TRUE(refuses("updateRoomSta", {"103,106,", "D"}));
    EXPECT_EQ(state("103"), "RF") << "a refused change leaves every room alone";
    caller.call("updateRoomSta", {"103,104,", "I"});
    EXPECT_EQ(state("104"), "IF");
    caller.call("saveRoomStaOS", {"103", noon, noon.addDays(1), "OS", "L02", ""});
    EXPECT_EQ(state("103"), "SF楼层封闭");
    caller.call("saveRoomStaTMP", {false, "103", "T02", ""});
    EXPECT_EQ(state("103"), "ST楼层封闭,请勿打扰");
    caller.call("updateRoomStaOSForCancel", {"103", "D", ""});
    EXPECT_EQ(state("103"), "DT请勿打扰");
    caller.call("updateRoomStaTMPForCancel", {"103", "R", {}});
    EXPECT_EQ(state("103"), "RF");

    const Value order =
        entity("RepairBase", {{"reason", "M02"}, {"sdatetime", noon}, {"edatetime", noon.addDays(1)}});
    caller.call("saveRepairBase", {order, 1});
    for (const auto& [rmno, change] : {std::pair{"103", "O"}, {"104", "K"}, {"105", "N"}})
        caller.call("saveRepairBase", {rmno, order.with("isRmstaChange", change), 1, 2.0, 9.0});
    EXPECT_EQ(state("103") + state("104") + state("105"), "OF卫浴漏水IT卫浴漏水IF");
    EXPECT_EQ(column(server.query("SELECT rmno FROM repair"), "rmno"), ",103,104,105");
}

TEST_F(SimulatorHotel, EveryPostingToAnOpenFolioIsCharged)
{
    amf::List posting = capturedRequest("posting")["body"].items();
    caller.call("saveAccountArticle2", posting);
    caller.call("saveAccountArticle2", posting);
    posting[2] = posting[2].with("accnt", "2999999999");
    EXPECT_TRUE(refuses("saveAccountArticle2", posting));

    const char* filter = "a.create_user = 'HK1' and a.biz_date = '2024-03-05' and a.rmno = '0101'";
    EXPECT_EQ(column(list("list_account_in_mobile", filter), "descript"),
              "矿泉水 × 1  ¥8.00  12:00,矿泉水 × 1  ¥8.00  12:00");
    EXPECT_EQ(column(caller.call("findRoomToopTipByRoomNo", {"101", 2.0, 9.0})["lrif"].items(), "blance"),
              "4");
    EXPECT_EQ(column(caller.call("findRoomStaClassDtoByRoomNo", {"101", 2.0, 9.0}).items(), "id"),
              "2999999999,3000000001");
}

TEST_F(SimulatorHotel, ARentalIsReturnedOnce)
{
    caller.call("updateRentalForZiruVer", {2.0, 9.0, 41.0, "O"});
    EXPECT_EQ(column(list("list_rental_mobile", "a.accnt = 3000000001"), "sta"), "O,O,I");
    EXPECT_TRUE(refuses("updateRentalForZiruVer", {2.0, 9.0, 41.0, "O"}));
}

TEST_F(SimulatorHotel, MessagesAreFilteredAndLeaveWhenDone)
{
    server.sendMessage("MB", "601", "请回电");
    EXPECT_EQ(messages({{"checkType", "0,1,1"}, {"floor", "1"}}), "801,804,805");
    EXPECT_EQ(messages({{"checkType", "1,0,1"}}), "802,803,804,805,806");

    const auto check = [](double id, const char* sta) {
        return entity("RoomCheck", {{"id", id}, {"sta", sta}});
    };
    caller.call("updateRoomCheck", {Value::collection({check(801, "1"), check(802, "9")})});
    caller.call("updateQroomClearByIds", {Value::collection({"804"})});
    caller.call("updateReceiveForPhone", {2.0, 9.0, 805.0, "HK1", "收到"});
    caller.call("addRoomCheck",
                {Value::collection({check(qQNaN(), "0").with("checkType", "CO").with("rmno", "101")})});
    EXPECT_EQ(messages(), "801,803,806,807");
}

TEST_F(SimulatorHotel, AClientsQueriesRunButChangeNothing)
{
    const char* query =
        "select * from code_transaction where hotel_group_id = 2 and hotel_id = 9 and code = 100";
    EXPECT_EQ(column(caller.call("listBySql", {query}, Caller::lists).items(), "descript"), "饮料");
    for (const char* sql : {"delete from rooms", "select 1); delete from rooms; --", "select * from nowhere"})
        EXPECT_TRUE(refuses("listBySql", {sql}, Caller::lists)) << sql;
    EXPECT_EQ(board().size(), 120u);
    EXPECT_THROW(server.execute("UPDATE nowhere SET a = 1"), std::runtime_error);
}

TEST_F(SimulatorHotel, EachWriteSaysWhichRoomsItChanges)
{
    const auto posting = [](const char* rmno, const char* accnt) {
        return Value::object("com.velmora.entity.Account", {{"accnt", accnt}, {"rmno", rmno}});
    };
    const auto answer = [](double id) { return entity("RoomCheck", {{"id", id}}); };
    const std::vector<std::tuple<const char*, amf::List, std::optional<QStringList>>> cases{
        {"updateRoomSta", {"101,102,101,", "D"}, QStringList{"101", "102"}},
        {"saveRoomStaTMP", {true, "103,", "Z1", ""}, QStringList{"103"}},
        {"saveAccountArticle", {posting("101", "3000000001"), Value::collection({})}, QStringList{"101"}},
        {"saveAccountArticle",
         {posting("102", "3000000001"), Value::collection({})},
         QStringList{"102", "101"}},
        {"updateRentalForZiruVer", {2.0, 9.0, 41.0, "O"}, QStringList{"101"}},
        {"updateRoomCheck",
         {Value::collection({answer(802), answer(803), answer(804)})},
         QStringList{"102", "104"}},
        {"updateReceiveForPhone", {2.0, 9.0, 801.0, "HK1", ""}, QStringList{"101"}},
        {"saveRepairBase", {entity("RepairBase", {}), 1}, QStringList()},
        {"findRealTimeRoomStaByRmno", {"101", 2.0, 9.0}, std::nullopt},
        {"updateRoomSta", {"101"}, std::nullopt}, // fits no operation, and so changes nothing
    };
    for (const auto& [operation, arguments, rooms] : cases) {
        const sim::Call call{.context = "kesp",
                             .destination = Caller::rooms,
                             .operation = operation,
                             .name = operation,
                             .arguments = arguments,
                             .plainArguments = arguments};
        EXPECT_EQ(server.roomsChangedBy(call), rooms) << operation;
    }
}

TEST_F(SimulatorHotel, TrainingHasItsOwnBooks)
{
    Caller trainee(server, "kesp1");
    trainee.logIn();
    trainee.call("updateRoomSta", {"103", "D"});
    EXPECT_EQ(state("103"), "RF");
    const auto firstPrice = [](Caller& client) {
        return client.call("findCodeArticle", {Value()}, "codeCacheFacadeService")
            .items()
            .at(0)["price"]
            .toNumber();
    };
    EXPECT_EQ(firstPrice(caller), 8);
    EXPECT_EQ(firstPrice(trainee), 9);
}

} // namespace
