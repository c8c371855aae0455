/*
 * Runs the delegates' calls against a simulated hotel, and checks the operation name that went out
 * as well as what came back or was left in the books. Each test runs once for a server of the old
 * generation and once for the new. The fixture logs in and then sets the client's flag to match
 * the server. Tests hand a call to answer or twinAnswer, which check its name and fetch its
 * result, and read the tables through books after a write. Steps within a test build on the
 * changes made by those before.
 */
#include "Outcome.h"
#include "business/RpcClassAliasManager.h"
#include "business/ServiceLocator.h"
#include "business/delegates/CodeCacheFacadeDelegate.h"
#include "business/delegates/FCommonFacadedelegate.h"
#include "business/delegates/SsoAppFacadeDelegate.h"
#include "business/delegates/WorkStationStatusFacadeDelegate.h"
#include "business/delegates/ZiruVerFacadeDelegate.h"
#include "dto/RealTimeRoomStaPag.h"
#include "dto/RoomToopTip.h"
#include "entity/Account.h"
#include "entity/AccountArticle.h"
#include "entity/RepairBase.h"
#include "entity/RoomCheck.h"
#include "entity/SysOption.h"
#include "models/TheData.h"
#include "models/TheModel.h"
#include "simulator/HotelServer.h"
#include "support/Printers.h"
#include "support/TestClock.h"
#include "util/ServerUrlUtil.h"
#include "util/UserManager.h"

using amf::Value;

namespace {

/// Logged in at a simulated hotel, whose server is of the new generation when the parameter is true.
class Facades : public testing::TestWithParam<bool> {
protected:
    static constexpr double group = 2;
    static constexpr double hotel = 9;

    // Logs in through the delegate itself and keeps the result as the current user. The endpoint
    // must be set before the login, and session_invalid cleared after it, or later calls would be
    // refused. The generation is set last, for the calls of the test.
    Facades()
    {
        RpcClassAliasManager::init();
        ServiceLocator& locator = ServiceLocator::getInstance();
        locator.defaultEndpoint = ServerUrlUtil::endpoint(server.line(), "kesp");
        outcome.of<SsoAppFacadeDelegate>().loginApp("1", "HK1", "123456", "H001", "LOGIN_TYPE_HOTEL");
        locator.userDto = amf::toRecord<UserDto>(outcome.result());
        locator.session_invalid = false;
        UserManager::setHotelGroup(locator.userDto.value().hotelGroup);
        UserManager::setHotel(locator.userDto->hotel);
        UserManager::setWorkStation(locator.userDto->workStation);
        TheData::getInstance().isNewService = GetParam();
    }

    /// The result of a call, which must have gone under the name that this generation knows.
    Value answer(const RequestHandle& call, const QString& oldName, bool hasTwin = false)
    {
        // Only an operation with a twin changes its name, and only on a new server: findMasterById
        // goes out as findMasterById2 there. One without a twin keeps its name on both.
        EXPECT_EQ(call->message["operation"].toString(), hasTwin && GetParam() ? oldName + '2' : oldName);
        return outcome.result();
    }
    Value twinAnswer(const RequestHandle& call, const QString& oldName)
    {
        return answer(call, oldName, true);
    }

    /// The first row of a query on the hotel's books, its values joined by blanks.
    QString books(const QString& sql)
    {
        // Reads the first row only, so the query must give at least one. A room in state D that is
        // not temporary gives "D F".
        QStringList values;
        // The rows are named in the loop's head so that they live as long as the loop; the values
        // of a temporary's row could be gone before the first pass.
        for (const Rows rows = server.query(sql); const Value& value : rows.at(0).memberValues())
            values.append(value.toString());
        return values.join(' ');
    }

    TestClock clock;
    // Server and client take the generation from the same parameter; if they differed, twin calls
    // would go out under the other generation's name.
    sim::HotelServer server{{.newGeneration = GetParam()}};
    Outcome outcome;
    const ZiruVerFacadeDelegate rooms = outcome.of<ZiruVerFacadeDelegate>();
};

} // namespace

// The suffix New or Old in a test's name tells which generation failed.
INSTANTIATE_TEST_SUITE_P(Generation, Facades, testing::Bool(),
                         [](const auto& info) { return info.param ? "New" : "Old"; });

TEST_P(Facades, ReadOptionsRoomsAndLists)
{
    // The probe is made with the flag off in both runs, so that the server's answer alone tells
    // the generations apart: an object from the new one, a fault from the old. The flag has to be
    // restored before the first twin call, whose name depends on it.
    TheData::getInstance().isNewService = false;
    rooms.testService("house", "rmmap_box_mode");
    if (GetParam())
        EXPECT_TRUE(outcome.result().isObject());
    else
        EXPECT_EQ(outcome.fault().faultCode, "Server.ResourceUnavailable");
    TheData::getInstance().isNewService = GetParam();

    const Value option =
        twinAnswer(rooms.findSysOptionByCatalogItem("house", "rmmap_box_mode"), "findSysOptionByCatalogItem");
    TheModel model;
    // The calls form a chain: the option's value selects the room class, and the model that holds
    // this class is then the argument for the board.
    model.roomStaClass = amf::toRecord<RoomStaClass>(answer(
        rooms.selectIsTrue(amf::toRecord<SysOption>(option).value().setValue, group, hotel), "selectIsTrue"));
    EXPECT_EQ(model.roomStaClass.value().roomStaName, "标准");

    const Value board = answer(rooms.findRealTimeRoomSta(model), "findRealTimeRoomSta");
    EXPECT_EQ(amf::toRecord<RealTimeRoomStaPag>(board).value().rtrs.value().size(), 120);
    // The operation is named differently from the delegate's method here, ending in Rmno and not
    // in RoomNo.
    const Value room =
        answer(rooms.findRealTimeRoomStaByRoomNo("102", group, hotel), "findRealTimeRoomStaByRmno");
    EXPECT_EQ(amf::toRecord<RealTimeRoomSta>(room).value().roomSta, "D");
    const Value detail =
        answer(rooms.findRoomToopTipByRoomNo("102", group, hotel), "findRoomToopTipByRoomNo");
    EXPECT_EQ(amf::toRecord<RoomToopTip>(detail).value().lrif.at(0)["name"], Value("李思"));

    const Value articles = answer(outcome.of<CodeCacheFacadeDelegate>().findCodeArticle(), "findCodeArticle");
    EXPECT_EQ(amf::toRecords<CodeArticle>(articles).value(0).descript, "矿泉水");
    const auto lists = outcome.of<FCommonFacadedelegate>();
    EXPECT_EQ(answer(lists.listBySyslistMeta(group, hotel, "department"), "listBySyslistMeta").items().size(),
              5U);
    EXPECT_EQ(answer(lists.listBySql("select code from code_room_tmp"), "listBySql").items().size(), 4U);
}

TEST_P(Facades, ChangeRoomsAndOrderRepairs)
{
    const QString state = "SELECT room_sta, is_tmp FROM rooms WHERE rmno = '103'";
    const QString period = "SELECT kind, reason, remark FROM room_period WHERE rmno = '103'";
    // Rooms travel as one string with a comma after each, the last included.
    twinAnswer(rooms.updateRoomSta("103,104,", "D"), "updateRoomSta");
    EXPECT_EQ(books(state), "D F");
    twinAnswer(rooms.saveRoomStaOS("103", clock.now(), clock.now().addDays(1), "OOO", "M01", "漏水"),
               "saveRoomStaOS");
    EXPECT_EQ(books(period), "OOO M01 漏水");
    // The second argument is the state that the room is left in, so 103 goes from D to I.
    twinAnswer(rooms.updateRoomStaOSForCancel("103", "I"), "updateRoomStaOSForCancel");
    EXPECT_EQ(books(state), "I F");
    EXPECT_EQ(server.journal().last().arguments.back(), Value(""));
    twinAnswer(rooms.saveRoomStaTMP(false, "103", "T01", "参观"), "saveRoomStaTMP");
    // Since books takes the first row, the OOO period of the same room must no longer stand there.
    EXPECT_EQ(books(period), "TMP T01 参观");
    twinAnswer(rooms.updateRoomStaTMPForCancel("103", "R", {}), "updateRoomStaTMPForCancel");
    EXPECT_EQ(books(state), "R F");

    RepairBase order;
    order.reason = "D01";
    order.isRmstaChange = "N";
    // The order names no room and is booked with an empty rmno.
    twinAnswer(rooms.saveRepairBase(order, 1), "saveRepairBase");
    // Goes out as saveRepairBase on both generations, while the single order above becomes
    // saveRepairBase2 on the new one.
    answer(rooms.saveRepairBaseWithRmnoStr("103,104,", order, 1, group, hotel), "saveRepairBase");
    // One order without a room and one each for 103 and 104 make three rows. count(rmno) leaves
    // out the null, which gives 2.
    EXPECT_EQ(books("SELECT count(*), count(rmno) FROM repair WHERE reason = 'D01'"), "3 2");

    answer(outcome.of<WorkStationStatusFacadeDelegate>().describeOwnWorkStation("三楼"),
           "updateWorkStationDescript");
    EXPECT_EQ(books("SELECT descript FROM workstation"), "三楼");
}

TEST_P(Facades, PostToAFolioAndTakeBackARental)
{
    const Value folios =
        answer(rooms.findRoomStaClassDtoByRoomNo("102", group, hotel), "findRoomStaClassDtoByRoomNo");
    // The folio's id is used twice below: as a number to look the folio up, and as text for the
    // account to be charged.
    const Value id = folios.items().at(0)["id"];
    EXPECT_EQ(twinAnswer(rooms.findMasterById(id.toNumber()), "findMasterById")["masterBase"]["rmno"],
              Value("102"));

    Account account;
    account.accnt = id.toText();
    account.taCode = "100";
    AccountArticle line;
    // The account's total has to equal the sum of its lines, and with a single line both are 8.25.
    account.charge = line.charge = "8.25";
    twinAnswer(rooms.saveAccountArticle(account, {line}), "saveAccountArticle");
    // The join proves that the line hangs on its account. The test sets no user, so HK1 must come
    // from the login.
    EXPECT_EQ(books("SELECT count(*), a.accnt, a.create_user FROM account a JOIN account_article l "
                    "ON l.account_id = a.id WHERE l.charge = '8.25'"),
              "1 3000000002 HK1");

    answer(rooms.updateRentalForZiruVer(group, hotel, 41, "O"), "updateRentalForZiruVer");
    EXPECT_EQ(books("SELECT sta FROM rental WHERE id = 41"), "O");
}

TEST_P(Facades, WorkOffMessages)
{
    // Asks the server anew each time, so a count shows the effect of the calls made since the last
    // one.
    const auto messages = [this] {
        return twinAnswer(rooms.findRoomCheckReportInfoDtoBySearchDtoForPhone({}, "S", {},
                                                                              TheModel().messageQuery()),
                          "findRoomCheckReportInfoDtoBySearchDtoForPhone")
            .items()
            .size();
    };
    EXPECT_EQ(messages(), 5U);

    RoomCheck check;
    check.checkType = "CO";
    check.rmno = "103";
    check.sta = "0";
    twinAnswer(rooms.addRoomCheck({check}), "addRoomCheck");
    // The added check is open, with state 0, and so joins the 5 messages that the hotel starts
    // with.
    EXPECT_EQ(messages(), 6U);

    // The same record now stands for an existing message, which state 9 closes.
    check.id = 802;
    check.sta = "9";
    twinAnswer(rooms.updateRoomCheck({check}), "updateRoomCheck");
    twinAnswer(rooms.updateQroomClearByIds({"804"}), "updateQroomClearByIds");
    answer(rooms.updateReceiveForPhone(group, hotel, 805, "HK1", "Tavlo接收"), "updateReceiveForPhone");
    // Messages 802, 804 and 805 are worked off in three different ways, and each leaves the list:
    // 6 - 3 = 3.
    EXPECT_EQ(messages(), 3U);
    EXPECT_EQ(books("SELECT done_user, remark_answer FROM room_check WHERE id = 805"), "HK1 Tavlo接收");
}
