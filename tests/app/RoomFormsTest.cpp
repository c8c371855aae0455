/*
 * Drives the repair and temporary-state forms through their controls and checks both ends of a
 * submission: the dialogs the user reads, and the calls and rows that the simulated server ends up
 * with. A test sets options, rights or the clock, logs in, opens a form for one room or a list,
 * and submits. submitAndConfirm() returns the question it accepts and answer() returns the dialog
 * it closes, so their order follows that of the dialogs. Parameters rerun tests for both server
 * generations and for two small editions.
 */
#include "support/FormTest.h"

namespace {

class RoomForms : public FormTest {
protected:
    // An empty remark leaves a blank at the end, as in "103 OOO M01 ". Rooms such as 106 and 108
    // have periods from the start, so the query keeps to the rooms that the forms change.
    QStringList periods()
    {
        return books("select printf('%s %s %s %s', rmno, kind, reason, remark) from room_period "
                     "where rmno in ('103', '104', '105') order by rmno");
    }
    // JSON keeps null apart from an empty string: an order from the temporary form has null as
    // repairer, one from the repair form without "sms" has "".
    QStringList orders()
    {
        return books("select json_array(rmno, is_room, is_rmsta_change, reason, remark, is_urgent, repairer, "
                     "sdatetime, edatetime) from repair");
    }
};

class RoomFormsByGeneration : public RoomForms, public testing::WithParamInterface<bool> {
protected:
    RoomFormsByGeneration() { options.newGeneration = GetParam(); }
};
INSTANTIATE_TEST_SUITE_P(, RoomFormsByGeneration, testing::Bool());

TEST_P(RoomFormsByGeneration, ARoomGoesOutOfOrderFromTheServersToday)
{
    // Called ahead of the clock change: the business date stays at day 5, as the orders of the
    // temporary form show, while this form must count from day 6.
    server();
    clock.set(march(6, {1, 30}));
    login();
    openForRoom("客房报修", "103");
    EXPECT_EQ(text("btnBack"), "103");
    pick("pickReason", "卫浴漏水");
    type("txtRemark", "等配件");
    tap("btnOK");
    // Declining sends nothing and keeps the entries; the single call expected below belongs to the
    // second submission.
    answer("取消");
    EXPECT_EQ(submitAndConfirm(), "系统提示: 是否将所选1间房间设置为维修房?\n房号：103");
    EXPECT_EQ(answer(), "操作提示: 操作成功");
    EXPECT_TRUE(shows("HomeView"));

    ASSERT_THAT(sent("saveRoomStaOS"),
                ElementsAre(ElementsAre("103", march(6), march(7), "OOO", "M02", "等配件")));
    EXPECT_EQ(server().calls("saveRoomStaOS")[0].operation.endsWith('2'), GetParam());
    EXPECT_THAT(orders(), IsEmpty());
}

TEST_P(RoomFormsByGeneration, ARepairOrderStartsNowAndCanBeSentAgainAfterAFault)
{
    server().execute("update sys_option set set_value = 'T' where item = 'is_repair_default'");
    login();
    openForRooms(MainView::ROOM_REPAIR, "103,104,");
    tap("checkImportant");
    tap("sms");
    type("txtRemark", "不制冷");
    screenshot("room-repair");
    server().on("saveRepairBase", Mishap::fault("工程部未开班"));
    submitAndConfirm();
    answer();
    EXPECT_EQ(period(), "2024-3-5 2024-3-6");

    // The start is read on submission, not on opening: six seconds on, the orders begin at
    // 12:00:06 and end at the next midnight.
    wait(6s);
    submitAndConfirm();
    EXPECT_EQ(answer(), "操作提示: 操作成功");
    const QString rest =
        R"("T","O","M01","不制冷","T","ZiruVerSms","2024-03-05 12:00:06","2024-03-06 00:00:00"])";
    EXPECT_THAT(orders(), ElementsAre(R"(["103",)" + rest, R"(["104",)" + rest));
    // An order goes out under the plain name for both generations and carries the state itself, as
    // "O", so no state call follows.
    EXPECT_EQ(server().calls("saveRepairBase").last().operation, "saveRepairBase");
    EXPECT_THAT(sent("saveRoomStaOS"), IsEmpty());
}

TEST_F(RoomForms, TheStateDecidesTheReasonsAndTheQuestion)
{
    login();
    openForRooms(MainView::ROOM_REPAIR, "103,104,105,109,110,111,112,");
    pick("pickReason", "门锁故障");
    pick("pickState", "不关联房态");
    EXPECT_EQ(submitAndConfirm(), "系统提示: 是否不关联房态修改?");
    EXPECT_EQ(answer(), "系统提示: 请选择状态或者勾选工程保修?");
    pick("pickState", "维修");
    // Repair and the unlinked state share the M reasons, so the pick survives. "锁定" has its own
    // list and goes out below as L01 without a pick.
    EXPECT_EQ(text("pickReason"), "门锁故障");

    pick("pickState", "锁定");
    // One day back makes the end equal to the start, which is already refused.
    moveDate("endDateButton", -1);
    submitAndConfirm();
    EXPECT_EQ(answer(), "错误: 开始日期不能大于等于结束日期");
    moveDate("endDateButton", 1);
    // The question counts seven rooms but prints five, while the call keeps the whole list with
    // its closing comma.
    EXPECT_EQ(submitAndConfirm(), "系统提示: 是否将所选7间房间设置为锁定房?\n房号：103,104,105,109,110...");
    screenshot("room-repair-done");
    EXPECT_THAT(sent("saveRoomStaOS"), ElementsAre(ElementsAre("103,104,105,109,110,111,112,", march(5),
                                                               march(6), "OS", "L01", "")));
    EXPECT_EQ(beans().theModel.roomStr, "");
}

TEST_F(RoomForms, ALaterRepairOrderStartsAtMidnightAndCarriesItsState)
{
    login();
    for (const QString state : {"锁定", "不关联房态"}) {
        openForRoom("客房报修", "103");
        EXPECT_FALSE(shows("sms"));
        // Three taps on "check" leave it ticked, but unticking it on the way must drop the "sms"
        // chosen before.
        for (const QString box : {"check", "sms", "check", "check"})
            tap(box);
        EXPECT_FALSE(item("sms").property("checked").toBool());
        pick("pickState", state);
        // The end moves along with the start, from days 5 and 6 to days 6 and 7. A start on a
        // later day is booked at midnight, not at the current time.
        moveDate("begDateButton", 1);
        submitAndConfirm();
        answer();
    }
    const QString rest = R"("","F","","2024-03-06 00:00:00","2024-03-07 00:00:00"])";
    EXPECT_THAT(orders(), ElementsAre(R"(["103","T","S","L01",)" + rest, R"(["103","T","N","M01",)" + rest));
}

TEST_F(RoomForms, WithoutTheRightTheRepairFormSendsTheUserBack)
{
    login("HK2");
    openForRoom("客房报修", "103");
    EXPECT_EQ(answer(), "提示: 当前用户没有设置维修房的权限，权限代码[rmsta!ooo]");
    EXPECT_TRUE(shows("HomeView"));
}

TEST_F(RoomForms, AMissingListOfReasonsIsNotMadeUpForByAnother)
{
    login();
    beans().theModel.lockReasons.reset();
    beans().theModel.tmpReasons.reset();
    openForRooms(MainView::ROOM_REPAIR, "103,");
    pick("pickState", "锁定");
    EXPECT_EQ(text("pickReason"), "原因");
    submitAndConfirm();
    EXPECT_EQ(answer(), "错误: 请选择原因");
    back();

    openForRooms(MainView::ROOM_TEMPORARY, "103,");
    submitAndConfirm();
    EXPECT_EQ(answer(), "错误: 请选择原因");
    EXPECT_THAT(periods(), IsEmpty());
}

TEST_F(RoomForms, EachKindOfTemporaryStateNeedsItsOwnRight)
{
    server().execute("update users set rights = 'rmsta!tmp!hsk' where code = 'HK2'");
    login("HK2");
    openForRooms(MainView::ROOM_TEMPORARY, "103,104,105,");
    EXPECT_EQ(text("btnBack"), "103,104,105,");
    pick("pickReason", "地毯清洗");
    type("txtRemark", "下午干");
    // The right is checked after the question, so the refusal appears once the user has confirmed.
    EXPECT_EQ(submitAndConfirm(), "系统提示: 是否将所选房间设置为临时态?");
    EXPECT_EQ(answer(), "错误: 当前用户没有总台临时态设置权限，权限代码[rmsta!tmp!fo]");
    tap("radio2");
    tap("radio2");
    screenshot("room-temporary");
    submitAndConfirm();
    EXPECT_EQ(answer(), "操作提示: 修改临时态成功");
    EXPECT_THAT(sent("saveRoomStaTMP"), ElementsAre(ElementsAre(false, "103,104,105,", "T03", "下午干")));
    EXPECT_EQ(beans().theModel.roomStr, "");

    logout();
    server().execute("update users set rights = 'rmsta!tmp!fo' where code = 'HK2'");
    login("HK2");
    openForRooms(MainView::ROOM_TEMPORARY, "103,");
    EXPECT_TRUE(item("radio1").property("checked").toBool());
    tap("radio2");
    submitAndConfirm();
    EXPECT_EQ(answer(), "错误: 当前用户没有客房临时态设置权限，权限代码[rmsta!tmp!hsk]");
}

TEST_P(RoomFormsByGeneration, ATemporaryStateTravelsAloneOrInARepairOrder)
{
    server();
    clock.set(march(6, {1, 30}));
    login();
    // Ticking "check" files an order, with Z by default and K after radio2; without the tick the
    // state goes out by itself.
    const std::pair<QString, QStringList> visits[]{
        {"103", {"check", "checkImportant"}}, {"104", {"radio2", "check"}}, {"105", {}}};
    for (const auto& [rmno, taps] : visits) {
        // The list passed below is empty, so the form takes the current room, and "105" is sent
        // without a comma.
        beans().theModel.curRealTimeRoomSta = RealTimeRoomSta::numbered(rmno);
        openForRooms(MainView::ROOM_TEMPORARY, "");
        for (const QString& what : taps)
            tap(what);
        submitAndConfirm();
        answer();
    }
    // Both ends are the business date, still day 5 at half past one on day 6.
    const QString businessDate = R"("2024-03-05 00:00:00","2024-03-05 00:00:00"])";
    EXPECT_THAT(orders(), ElementsAre(R"(["103","T","Z","T01","","T",null,)" + businessDate,
                                      R"(["104","T","K","T01","","F",null,)" + businessDate));
    ASSERT_THAT(sent("saveRoomStaTMP"), ElementsAre(ElementsAre(false, "105", "T01", "")));
    EXPECT_EQ(server().calls("saveRoomStaTMP")[0].operation.endsWith('2'), GetParam());
}

struct Edition {
    const char* context;
    QStringList states;
    bool hasOptionsRow;
};

class RoomFormsByEdition : public RoomForms, public testing::WithParamInterface<Edition> {};
INSTANTIATE_TEST_SUITE_P(, RoomFormsByEdition,
                         testing::Values(Edition{"kesp", {"维修"}, false},
                                         Edition{"razaduvu", {"维修", "锁定", "不关联房态"}, true}),
                         [](const auto& edition) { return edition.param.context; });

TEST_P(RoomFormsByEdition, TheSmallEditionsFileNoOrderThatTheUserCannotSee)
{
    options.clientType = "MURY";
    options.context = GetParam().context;
    // The option asks for an order by default, but these editions hide its checkbox, so the state
    // must go out without one.
    server().execute("update sys_option set set_value = 'T' where item = 'is_repair_default'");
    login();
    openForRoom("客房报修", "103");
    EXPECT_FALSE(shows("check") || shows("checkImportant") || shows("sms"));
    EXPECT_EQ(shows("optionsRow"), GetParam().hasOptionsRow);
    tap("pickState");
    EXPECT_EQ(texts("popUp").sliced(1), GetParam().states);
    tap("popUp/维修");
    submitAndConfirm();
    answer();
    EXPECT_THAT(periods(), ElementsAre("103 OOO M01 "));
    EXPECT_THAT(orders(), IsEmpty());

    openForRooms(MainView::ROOM_TEMPORARY, "104,");
    EXPECT_EQ(shows("check"), GetParam().hasOptionsRow);
}

} // namespace
