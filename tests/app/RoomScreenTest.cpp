/*
 * Exercises the screen of one room. Opening it starts three lookups: the state yields the first
 * group of entries, the folio the second, and the tooltip the text and the room type in the
 * heading. Some tests hold, fail or reorder those answers and compare entries, alerts and the
 * shared model; others tap an entry and check the call it sends. Where a test means to see just
 * the calls caused by its taps, it clears the journal after opening the room.
 */
#include "support/AppTest.h"

namespace {

constexpr auto tipLookup = "findRoomToopTipByRoomNo";
constexpr auto stateLookup = "findRealTimeRoomStaByRmno";
constexpr auto folioLookup = "findRoomStaClassDtoByRoomNo";

const QStringList cleanEntries{"脏房", "维修房", "临时态", "检查房"};
const QStringList folioEntries{"迷你吧", "查房", "物品租赁"};

class Room : public AppTest {
protected:
    using Places = QList<std::pair<QString, QPointF>>;

    void open(const QString& rmno) { openForRoom("房态修改", rmno); }
    void deliver(const QString& name = {})
    {
        server().release(name);
        settle();
    }
    // A hidden list counts as no entries, which the ordering test accepts as "not shown yet".
    QStringList entries() const
    {
        return shows("RoomScreen/list") ? texts("RoomScreen/list") : QStringList();
    }
    /// Where each entry stands.
    Places places() const
    {
        Places places;
        for (const QString& entry : entries())
            places.append({entry, centreOf("RoomScreen/list/" + entry)});
        return places;
    }
    QString stateOf(const QString& rmno)
    {
        return books("select room_sta from rooms where rmno = " + rmno).value(0);
    }
    TheModel& model() const { return beans().theModel; }
};

TEST_F(Room, OffersWhatFitsTheStateAndTheFolio)
{
    // 104 has "干净房" where a clean room has "脏房", 106 and 107 swap the repair entry for its
    // release, and 108 does the same with the temporary state. Of these rooms 101 alone has a
    // folio, so the guest entries appear there.
    const struct {
        QString rmno;
        QStringList entries;
        QString folio;
    } rooms[]{
        {"101", cleanEntries + folioEntries, "3000000001"},
        {"104", {"干净房", "维修房", "临时态", "检查房"}, ""},
        {"105", {"临时态", "检查房"}, ""},
        {"106", {"解除维修", "临时态", "检查房"}, ""},
        {"107", {"解除维修", "临时态", "检查房"}, ""},
        {"108", {"脏房", "维修房", "解除临时态", "检查房"}, ""},
    };
    login();
    for (const auto& room : rooms) {
        open(room.rmno);
        screenshot("room-" + room.rmno);
        EXPECT_EQ(entries(), room.entries);
        EXPECT_EQ(model().mainMasterId, Text(room.folio));
        EXPECT_EQ(model().curRealTimeRoomSta->roomSta, Text(stateOf(room.rmno)));
        tap("btnBack");
    }
    EXPECT_EQ(sent(folioLookup).front(), (amf::List{"101", 2.0, 9.0}));
}

TEST_F(Room, TheEditionWithoutMessagesOffersOnlyTheMinibarToAGuest)
{
    options.clientType = "MURY";
    login();
    open("101");
    EXPECT_EQ(entries(), cleanEntries + QStringList{"迷你吧"});
}

TEST_F(Room, TellsOfGuestsInHouseAndPeriodsAndASwipeOpensTheWholeText)
{
    // The two extra guests cover the optional lines. "0" and an empty string count as no name, and
    // the agent goes before the source: the first guest has both and shows the agent, the second
    // has agent "0" and shows the source. The tag and the "%1" must come out as typed, neither
    // rendered nor replaced.
    server().execute(
        R"(insert into folio (id, rmno, sta, name, sex, type, company_id, agent_id, source_id, grp_name,
        secret, link_room, remark) values
        (3000000901, '101', 'I', '<b>Anna</b>', '2', '团队', '0', '远山旅行社', '总机', '江南五日游', '1', '102',
         '对羽绒过敏，请更换全部枕头和被子，并在每天下午三点以后再打扫房间 %1'),
        (3000000902, '101', 'I', '小明', '', '儿童', '', '0', '总机', '0', '0', null, null))");
    // A zero is a value and prints as 0, while null leaves the place after its label blank.
    server().execute("update folio set rate = 0, credit = null, balance = 0, vip = null where id in "
                     "(3000000901, 3000000902)");
    server().execute(R"(insert into room_period (rmno, kind, begin_date, end_date, reason, remark) values
        ('101', 'OS', '2024-03-08 12:00:00', '2024-03-09 12:00:00', '会议', null))");
    // Guests follow each other line by line; an empty line sets off the period, whose times are
    // cut to dates.
    const QString all = "姓名:张三\n证件号码:330100********0001\n类型:散客\t\t性别:男性\n"
                        "到达日期:2024-03-03 14:00:00\n离店日期:2024-03-07 12:00:00\n"
                        "VIP:1  保密:否\n房价:288.5  信用:500\n余额:-12\n联房:\n备注:喜欢荞麦枕\n"
                        "姓名:<b>Anna</b>\n类型:团队\t\t性别:女性\n到达日期:\n离店日期:\n旅行社:远山旅行社\n"
                        "团队:江南五日游\nVIP:  保密:是\n房价:0  信用:\n余额:0\n联房:102\n"
                        "备注:对羽绒过敏，请更换全部枕头和被子，并在每天下午三点以后再打扫房间 %1\n"
                        "姓名:小明\n类型:儿童\n到达日期:\n离店日期:\n订房中心:总机\n"
                        "VIP:  保密:否\n房价:0  信用:\n余额:0\n联房:\n备注:\n"
                        "\n锁定\n开始时间:2024-03-08\n结束时间:2024-03-09\n原因:会议\n备注:";
    login();
    resize(360, 640);
    open("101");
    screenshot("room-long");
    EXPECT_EQ(text("btnBack"), "101 " + books("select descript from room_type where code = 'DK'").value(0));
    EXPECT_EQ(text("txtInfo"), all);

    // The sideways part does not count, and 60 pixels down are not enough to open the text. By the
    // scale given here, the 62 used next make about 82.7, which is.
    drag("txtInfo", {150, 60}); // 80 design pixels
    EXPECT_FALSE(shows("InfoView"));
    tap("txtInfo");
    drag("txtInfo", {0, -62});
    screenshot("room-info");
    EXPECT_EQ(texts("InfoView"), (QStringList{"101", all}));
    drag("txt", {0, -200});
    EXPECT_LT(item("txt").mapToScene({}).y(), -100);

    tap("btnBack");
    EXPECT_EQ(model().room_info, "");
    // The text is cleared on the way back and looked up again, hence two calls.
    EXPECT_THAT(sent(tipLookup), SizeIs(2));
    drag("txtInfo", {0, 62});
    EXPECT_EQ(text("txt"), all);
}

TEST_F(Room, AVacantRoomListsItsPeriods)
{
    server().execute("insert into room_period select null, '106', kind, begin_date, end_date, '参观', '', '' "
                     "from room_period where rmno = '108'");
    login();
    open("106");
    screenshot("room-periods");
    // MatchesRegex must cover the whole string, so just the stored reason is left open, and its
    // pattern cannot run past the end of the line.
    EXPECT_THAT(text("txtInfo").toStdString(),
                testing::MatchesRegex(
                    "该房间目前无人在住\n维修\n开始时间:2024-03-05\n结束时间:2024-03-07\n原因:[^\n]+\n"
                    "备注:等待配件\n\n临时态\n开始时间:2024-03-05\n结束时间:2024-03-05\n原因:参观\n备注:"));
}

class RoomOnEitherServer : public Room, public testing::WithParamInterface<bool> {};
INSTANTIATE_TEST_SUITE_P(Room, RoomOnEitherServer, testing::Bool());

TEST_P(RoomOnEitherServer, ChangesAndReleasesTheState)
{
    options.newGeneration = GetParam();
    // The second argument doubles as the state expected in the table: releasing 106 with "干净"
    // sends R and must book R. "检查房" is sent at once, whereas "脏房" and "干净房" ask first and need
    // "确定".
    const struct {
        QString rmno;
        QStringList taps;
        QString operation;
        amf::List arguments;
    } changes[]{
        {"103", {"脏房", "确定"}, "updateRoomSta", {"103", "D"}},
        {"104", {"干净房", "确定"}, "updateRoomSta", {"104", "R"}},
        {"102", {"检查房"}, "updateRoomSta", {"102", "I"}},
        {"106", {"解除维修", "干净"}, "updateRoomStaOSForCancel", {"106", "R", ""}},
        {"107", {"解除维修", "TouchUp"}, "updateRoomStaOSForCancel", {"107", "T", ""}},
        {"108", {"解除临时态", "客房中心设置", "脏房"}, "updateRoomStaTMPForCancel", {"108", "D", {}}},
    };
    login();
    for (const auto& [rmno, taps, operation, arguments] : changes) {
        open(rmno);
        server().clearJournal();
        for (const QString& label : taps)
            tap(label);
        ASSERT_THAT(sent(operation), ElementsAre(arguments));
        EXPECT_EQ(server().calls(operation).front().operation.endsWith('2'), GetParam());
        EXPECT_EQ(stateOf(rmno), arguments[1].toString());
        EXPECT_EQ(answer(), "操作提示: 修改成功");
        EXPECT_TRUE(shows("HomeView"));
    }
}

TEST_F(Room, CancellingSendsNothingEvenWhenTappedTwice)
{
    login();
    open("108");
    server().clearJournal();
    tap("脏房");
    EXPECT_EQ(answer("取消"), "系统提示: 是否将所选房间设置为脏房?\n房号：108");
    tap("解除临时态");
    EXPECT_EQ(texts("popUp"), (QStringList{"解除临时态", "总台设置", "客房中心设置"}));
    tap("总台设置");
    screenshot("room-release");
    EXPECT_EQ(texts("popUp"), (QStringList{"解除后的房态", "干净", "脏房", "检查", "TouchUp", "取消"}));
    // The second tap falls where the closed popup was. "检查房" sends without a question, so a tap
    // that got through would show up in the journal.
    doubleTap("popUp/取消"); // right above "检查房"
    EXPECT_THAT(server().journal(), IsEmpty());

    tap("解除临时态");
    back();
    EXPECT_FALSE(shows("popUp"));
}

TEST_F(Room, EachActionNeedsItsRight)
{
    const QString state = "修改房态的权限，权限代码[rmsta!rmsta]";
    const QString outOfOrder = "设置维修房的权限，权限代码[rmsta!ooo]";
    // Releasing a temporary state takes one right for the front desk and another for housekeeping,
    // so it is checked after the choice in the popup. For a repair the check comes before a popup
    // opens.
    const struct {
        QString rmno;
        QStringList taps;
        QString right;
    } refusals[]{
        {"101", {"脏房"}, state},
        {"102", {"干净房"}, state},
        {"101", {"检查房"}, state},
        {"101", {"维修房"}, outOfOrder},
        {"101", {"查房"}, "允许报查房权限，权限代码[hs!frontck]"},
        {"106", {"解除维修"}, outOfOrder},
        {"108", {"解除临时态", "总台设置"}, "解除临时态的权限，权限代码[rmsta!tmp!clr!fo]"},
        {"108", {"解除临时态", "客房中心设置"}, "解除临时态的权限，权限代码[rmsta!tmp!clr!hsk]"},
    };
    login("HK2");
    for (const auto& [rmno, taps, right] : refusals) {
        open(rmno);
        server().clearJournal();
        for (const QString& label : taps)
            tap(label);
        EXPECT_EQ(answer(), "错误: 当前用户没有" + right);
        EXPECT_FALSE(shows("popUp"));
        EXPECT_THAT(server().journal(), IsEmpty());
        back();
    }
}

TEST_F(Room, OneChangeIsInFlightAndAnyOutcomeAllowsTheNext)
{
    login();
    open("101");
    server().on("updateRoomSta", Mishap::hold());
    doubleTap("检查房");
    tap("查房");
    screenshot("room-writing");
    EXPECT_THAT(sent("updateRoomSta"), SizeIs(1));
    EXPECT_THAT(sent("addRoomCheck"), IsEmpty());
    // After 30 seconds without a reply the outcome is unknown, and the guests stay in sight,
    // unlike after a refusal.
    wait(30s);
    EXPECT_EQ(answer(), "错误: 网络异常，操作结果未知，请刷新后核对");
    EXPECT_TRUE(shows("txtInfo"));

    // The two faults are used up in turn, one per attempt; the one without a text yields the
    // general message.
    server().on("updateRoomSta", Mishap::fault("夜审中"));
    server().on("updateRoomSta", Mishap::fault());
    const QString guests = text("txtInfo");
    ASSERT_FALSE(guests.isEmpty());
    tap("检查房");
    EXPECT_EQ(alerts(), QStringList{"错误: 夜审中"});
    screenshot("room-refused");
    answer();
    EXPECT_FALSE(shows("txtInfo"));
    EXPECT_THAT(texts("RoomScreen"), Not(Contains(guests))) << "a refusal takes the guests out of sight";
    tap("检查房");
    EXPECT_EQ(answer(), "错误: 修改房态失败");
    EXPECT_FALSE(shows("txtInfo"));

    // This answer arrives when another room is open, so its success goes unsaid and the text of
    // 102 stays.
    server().on("updateRoomSta", Mishap::hold());
    tap("检查房");
    back();
    open("102");
    deliver();
    EXPECT_THAT(alerts(), IsEmpty());
    EXPECT_TRUE(shows("txtInfo"));
}

TEST_F(Room, AFailedLookupLeavesWhatTheOthersFound)
{
    // The server's own words reach the user for the folio lookup; the other two show a fixed
    // message instead of "x". An empty answer is an error for the state but passes silently for
    // the tooltip and the folio.
    const struct {
        QString lookup;
        Mishap mishap;
        QString alert;
        QStringList entries;
    } failures[]{
        {tipLookup, Mishap::fault("x"), "错误: 查询详细房态失败", cleanEntries + folioEntries},
        {tipLookup, Mishap::answer({}), "no alert", cleanEntries + folioEntries},
        {stateLookup, Mishap::fault("x"), "错误: 查询实时房态失败", folioEntries},
        {stateLookup, Mishap::answer({}), "错误: 查询实时房态失败", folioEntries},
        {stateLookup, Mishap::dropBefore(), "no alert", folioEntries},
        {folioLookup, Mishap::fault("夜审中"), "错误: 夜审中", cleanEntries},
        {folioLookup, Mishap::fault(), "错误: 查找登记单失败", cleanEntries},
        {folioLookup, Mishap::answer({}), "no alert", cleanEntries},
        {folioLookup, Mishap::dropBefore(), "no alert", cleanEntries},
    };
    login();
    for (const auto& failure : failures) {
        server().clearMishaps();
        server().on(failure.lookup, failure.mishap);
        open("101");
        EXPECT_EQ(answer(), failure.alert);
        EXPECT_EQ(entries(), failure.entries);
        // The room type joins the number in the heading when the tooltip answer arrives, so a bare
        // "101" goes with a failed tooltip lookup.
        EXPECT_EQ(text("btnBack") == "101", failure.lookup == tipLookup);
        EXPECT_EQ(model().currentRoomNo(), "101");
        // The folio id found in an earlier round must not be carried over when this round finds
        // none.
        EXPECT_EQ(model().mainMasterId.isEmpty(), failure.lookup == folioLookup);
        back();
    }
}

TEST_F(Room, LateAnswersNeverReachTheNextRoom)
{
    login();
    // The first round holds answers that succeed, the second holds faults. Room 101 uses up the
    // three mishaps, so 102 is answered without delay.
    for (const Mishap& late : {Mishap::hold(), Mishap::fault().held()}) {
        for (const char* lookup : {tipLookup, stateLookup, folioLookup})
            server().on(lookup, late);
        openForRoom("房态修改", "101");
        back();
        openForRoom("房态修改", "102");
        const QStringList shown = texts("RoomScreen");
        deliver();
        EXPECT_EQ(texts("RoomScreen"), shown);
        EXPECT_EQ(model().currentRoomNo(), "102");
        EXPECT_EQ(model().mainMasterId, "3000000002");
        back();
    }
    // Faults of the room left behind are still told, in no fixed order, while its successes say
    // nothing.
    EXPECT_THAT(alerts(), testing::UnorderedElementsAre("错误: 查询详细房态失败", "错误: 查询实时房态失败",
                                                        "错误: 查找登记单失败"));
}

TEST_F(Room, EachActionHasOnePlaceWhateverTheOrderOfTheAnswers)
{
    login();
    for (const auto& [rmno, expected] :
         {std::pair("101", cleanEntries + folioEntries),
          std::pair("104", QStringList{"干净房", "维修房", "临时态", "检查房"})}) {
        QStringList order{folioLookup, stateLookup, tipLookup};
        // next_permutation reaches all six orders only when it starts from the sorted one.
        std::ranges::sort(order);
        std::optional<Places> atRest;
        do {
            const std::string said = rmno + (", answered " + order.join(", ")).toStdString();
            for (const QString& lookup : order)
                server().on(lookup, Mishap::hold());
            openForRoom("房态修改", rmno);
            QList<Places> seen;
            for (const QString& lookup : order) {
                deliver(lookup);
                seen.append(places());
            }
            EXPECT_EQ(entries(), expected) << said;
            if (!atRest)
                atRest = places();
            // After one or two answers the list may still be hidden, but once shown it must be
            // complete and in its final place, so that no row moves under a finger.
            for (const Places& shown : seen)
                EXPECT_TRUE(shown.isEmpty() || shown == *atRest) << said;
            back();
        } while (std::ranges::next_permutation(order).found);
    }
}

TEST_F(Room, LeavesItsRoomForTheScreensThatItOpens)
{
    login();
    // The minibar and the rental leave a list chosen elsewhere alone, while the two state forms
    // must work on the current room and so find the list cleared.
    for (const auto& [label, screen, roomStr] :
         {std::tuple("迷你吧", "PayGoodsListScreen", "201,"),
          std::tuple("物品租赁", "RentalListView", "201,"), std::tuple("维修房", "RoomRepairScreen", ""),
          std::tuple("临时态", "RoomTemporaryScreen", "")}) {
        open("101");
        model().roomStr = "201,";
        tap(label);
        EXPECT_TRUE(shows(screen)) << screen;
        EXPECT_EQ(model().roomStr, roomStr);
        EXPECT_EQ(model().currentRoomNo(), "101");
        back();
        EXPECT_THAT(entries(), SizeIs(7));
        back();
        ASSERT_TRUE(shows("HomeView"));
    }
}

TEST_F(Room, EveryRowIsWithinReachInALowWindow)
{
    login();
    open("101");
    resize(640, 400);
    // This is the last entry, so reaching it shows that those above it can be reached too.
    scrollTo("RoomScreen/list", "物品租赁");
    screenshot("room-low");
    EXPECT_TRUE(shows("txtInfo"));
}

} // namespace
