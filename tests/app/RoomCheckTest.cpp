/*
 * Takes single messages through their steps, from the tab to the record that the server stores.
 * The tests open a message by a piece of its text, tap a step, and compare the call that was sent,
 * the alert and the table. Tests of the parameterized fixture run against both kinds of server and
 * expect the same records from each. The others cover which steps are offered, which rights they
 * need, and what remains after a failure, a swipe or a late answer.
 */
#include "support/AppTest.h"

namespace {

constexpr auto poll = "findRoomCheckReportInfoDtoBySearchDtoForPhone";

class RoomChecks : public AppTest {
protected:
    /// The message whose text holds that piece.
    void open(const QString& piece)
    {
        tap("tabBar/消息");
        // If no row holds the piece, the piece itself is tapped, so a failure can name what was
        // looked for.
        tap(texts("MessageView").filter(piece).value(0, piece));
    }
    /// Everything that the record of the last such call holds, as "name=value".
    QStringList record(const QString& operation)
    {
        // The first argument is a collection, and its first item is the record.
        const amf::Value check = sent(operation).at(sent(operation).size() - 1).at(0).items().at(0);
        QStringList fields;
        for (const QString& name : check.traits().names) {
            const amf::Value& value = check[name];
            // Dates are cut to local hours and minutes to compare with the times in the test data.
            // Empty values and "NaN" are left out, so an expected list also proves that the fields
            // it does not name carry nothing.
            const QString shown = value.kind() == amf::Value::Kind::Date
                                      ? value.toDateTime().toLocalTime().toString("HH:mm")
                                      : value.toString();
            if (!shown.isEmpty() && shown != "NaN")
                fields << name + '=' + shown;
        }
        return fields;
    }
};

TEST_F(RoomChecks, AMessageOffersTheStepsThatAreLeft)
{
    const struct {
        const char* checkType;
        const char* sta;
        const char* mSta;
        QString heading;
        QStringList entries;
    } messages[]{
        {"CI", "0", "I", "报房:\n", {"迷你吧", "开房", "开毕", "物品租赁"}},
        {"CI", "1", "R", "报房:\n", {"开毕", "物品租赁"}},
        {"CI", "9", "O", "报房:\n", {"物品租赁"}},
        {"CO", "I", "S", "查房:\n", {"迷你吧", "查房", "查毕", "物品租赁"}},
        {"CO2", "1", "", "查房:\n", {"查毕", "物品租赁"}},
        {"CO", "O", "", "查房:\n", {"物品租赁"}},
        {"QR", "0", "I", "Q-room:\n", {"迷你吧", "打扫完毕"}},
        {"XX", "0", "", "", {"物品租赁"}},
    };
    login();
    for (const auto& [checkType, sta, mSta, heading, entries] : messages) {
        const Row row = amf::Value::map({{"id", 1},
                                         {"checkType", checkType},
                                         {"sta", sta},
                                         {"mSta", mSta},
                                         {"rmno", "305"},
                                         {"accnt", 3000000001.0},
                                         {"allName", "张三"},
                                         {"createDatetime", "2024-03-05 09:07:30"}});
        // The answer set for the row before holds for good, so it is cleared before the next is
        // set.
        server().clearMishaps();
        server().on(poll, Mishap::answer(amf::Value::collection({row})).always());
        wait(3s);
        open("305");
        EXPECT_EQ(texts("RoomScreen/list"), entries);
        EXPECT_EQ(text("btnBack"), "305");
        // The account arrives as a floating number but shows as whole digits, and the seconds of
        // 09:07:30 are dropped. An unknown type has no heading.
        EXPECT_EQ(text("txtInfo"),
                  heading
                      + "  账号:3000000001\n  房号:305\n  姓名:张三\n  备注:\n  创建时间:2024-03-05 09:07");
        back();
    }
    EXPECT_THAT(sent("findRoomStaClassDtoByRoomNo"), IsEmpty());
}

class RoomChecksOnEitherServer : public RoomChecks, public testing::WithParamInterface<bool> {
    // The kind of server is chosen here, before a test body calls login().
    void SetUp() override { options.newGeneration = GetParam(); }
};
INSTANTIATE_TEST_SUITE_P(RoomChecks, RoomChecksOnEitherServer, testing::Bool());

TEST_P(RoomChecksOnEitherServer, AReportIsAnsweredAndFinished)
{
    login();
    // Both steps work on message 801: 开房 sets state 1 and leaves it in the list, so it can be
    // opened again, and 开毕 sets 9, after which it is gone.
    for (const auto& [step, sta] : {std::pair("开房", "sta=1"), std::pair("开毕", "sta=9")}) {
        open("报房:101");
        screenshot("check-report");
        server().clearJournal();
        tap(step);
        EXPECT_THAT(record("updateRoomCheck"),
                    ElementsAre("id=801", "createUser=FO1", "createDatetime=11:35", "checkType=CI",
                                "rmno=101", "accnt=3000000001", sta, "remarkAsk=客人已入住", "answerUser=HK1",
                                "answerDatetime=12:00", "createDatetime2=11:35"));
        // No time passes between the tap and this line, so the one query comes from the step
        // itself, which fetches the list anew at once.
        EXPECT_THAT(sent(poll), SizeIs(1));
        EXPECT_EQ(answer(), "操作提示: 操作成功");
    }
    EXPECT_THAT(texts("MessageView/list"), Not(Contains(Holds("报房"))));
}

TEST_P(RoomChecksOnEitherServer, ACheckEndsWithARemarkAndKeepsWhoAnsweredIt)
{
    // Room 102 has been answered by HK2 at 11:50. Finishing it must replace the old remark but
    // keep that name and time, while HK1 and 12:00 go into the done fields.
    server().execute("update room_check set sta = '1', answer_user = 'HK2', remark_answer = '旧', "
                     "answer_datetime = '2024-03-05 11:50:00' where id = 802");
    login();
    open("查房:102");
    tap("查毕");
    type("txtRemark", "不要");
    tap("btnCancel");
    EXPECT_THAT(sent("updateRoomCheck"), IsEmpty());
    tap("查毕");
    // Cancelling sent nothing, and the text typed before it must not come back.
    EXPECT_EQ(text("txtRemark"), "");
    EXPECT_FALSE(shows("RoomScreen/list"));
    type("txtRemark", "少一条毛巾");
    screenshot("check-end");
    tap("btnOK");
    EXPECT_THAT(record("updateRoomCheck"),
                ElementsAre("id=802", "hotelGroupId=2", "hotelId=9", "createUser=FO1", "createDatetime=11:42",
                            "checkType=CO", "rmno=102", "accnt=3000000002", "sta=9",
                            "remarkAsk=客人退房，请查房", "remarkAnswer=少一条毛巾-移动端操作",
                            "answerUser=HK2", "answerDatetime=11:50", "doneUser=HK1", "doneDatetime=12:00",
                            "createDatetime2=11:42"));
    EXPECT_EQ(answer(), "操作提示: 操作成功");

    open("查房:104");
    tap("查房");
    answer();
    open("查房:104");
    doubleTap("查毕");
    tap("btnOK");
    // State, user and remark in one string: 9, HK1 and 移动端操作. Without a typed remark the suffix
    // stands alone, with no dash before it. HK1 is there from the 查房 step.
    EXPECT_THAT(books("select sta || answer_user || remark_answer from room_check where id = 803"),
                ElementsAre("9HK1移动端操作"));
}

TEST_P(RoomChecksOnEitherServer, QuickRoomsMessagesAndOwnRequestsNeedOneTap)
{
    login();
    openForRoom("查房报房", "102");
    // The second tap of the pair must not file a second request.
    doubleTap("查房");
    EXPECT_THAT(sent("addRoomCheck"), SizeIs(1));
    EXPECT_THAT(record("addRoomCheck"), ElementsAre("hotelGroupId=2", "hotelId=9", "checkType=CO", "rmno=102",
                                                    "accnt=3000000002", "sta=0", "remarkAsk=主动查房"));
    EXPECT_EQ(answer(), "操作提示: 操作成功");

    open("Q-room");
    tap("打扫完毕");
    // One argument, a collection that holds the id as text.
    EXPECT_THAT(sent("updateQroomClearByIds"), ElementsAre(amf::List{amf::Value::collection({"804"})}));
    EXPECT_EQ(answer(), "操作提示: 操作成功");

    open("消息:");
    screenshot("check-message");
    EXPECT_EQ(text("txtInfo"), "消息内容:\n\n请送两瓶水到101\n\n发送人:FO1\n发送时间:2024-03-05 11:57");
    EXPECT_THAT(texts("RoomScreen/list"), ElementsAre("接收"));
    tap("接收");
    // Hotel group, hotel and message go as numbers, followed by the user and a fixed remark.
    EXPECT_THAT(sent("updateReceiveForPhone"), ElementsAre(amf::List{2.0, 9.0, 805.0, "HK1", "Tavlo接收"}));
    EXPECT_EQ(answer(), "操作提示: 操作成功");
}

TEST_F(RoomChecks, EachStepNeedsItsRight)
{
    server().execute("update users set rights = 'rsv!map' where code = 'HK2'");
    // Message, step, and the end of the alert that names the missing right. The steps are still
    // offered; the refusal comes at the tap.
    const QStringList refusals[]{{"报房:101", "开房", "报房权限，权限代码[hs!repchk!open]"},
                                 {"报房:101", "开毕", "开毕权限，权限代码[hs!repchk!openOver]"},
                                 {"查房:102", "查房", "查房权限，权限代码[hs!repchk!check]"},
                                 {"查房:102", "查毕", "查毕权限，权限代码[hs!repchk!checkOver]"}};
    login("HK2");
    for (const QStringList& refusal : refusals) {
        open(refusal[0]);
        tap(refusal[1]);
        EXPECT_EQ(answer(), "错误: 当前用户没有" + refusal[2]);
        // For 查毕 the refusal has to come before the remark is asked for, so no OK button may
        // appear.
        EXPECT_FALSE(shows("btnOK"));
        back();
    }
    EXPECT_THAT(sent("updateRoomCheck"), IsEmpty());
}

TEST_F(RoomChecks, AFailureKeepsTheRemarkForAnotherTry)
{
    // A fault with a text shows that text, one without shows a general one. When the connection
    // drops, the user is told that the outcome is unknown, not that the step failed.
    const std::pair<Mishap, QString> failures[]{
        {Mishap::fault("夜审中"), "错误: 夜审中"},
        {Mishap::fault(), "错误: 操作失败"},
        {Mishap::dropBefore(), "错误: 网络异常，操作结果未知，请刷新后核对"}};
    // Eight characters twenty times, 160 in all, to see that a long remark is stored whole.
    const QString remark = QString("地毯有烟头烫痕，").repeated(20);
    login();
    open("查房:102");
    tap("查毕");
    type("txtRemark", remark);
    screenshot("check-long");
    for (const auto& [mishap, alert] : failures) {
        server().clearJournal();
        server().on("updateRoomCheck", mishap);
        // The journal is cleared in each round, so one entry means that the double tap sent one
        // request. The remark is typed once, before the loop, and has to outlast all three
        // failures.
        doubleTap("btnOK");
        EXPECT_THAT(sent("updateRoomCheck"), SizeIs(1));
        EXPECT_EQ(answer(), alert);
    }
    tap("btnOK");
    EXPECT_THAT(books("select remark_answer from room_check where id = 802"),
                ElementsAre(remark + "-移动端操作"));
}

TEST_F(RoomChecks, ASwipeDoesNotLeaveAStepThatIsUnderWay)
{
    login();
    open("查房:102");
    server().on("updateRoomCheck", Mishap::hold());
    tap("list/查房");
    // The swipe comes while the answer is held. Had it left the screen, the alert for the finished
    // step would be missing.
    drag("infoSheet", {0, -120});
    server().release();
    settle();
    EXPECT_EQ(answer(), "操作提示: 操作成功");
}

TEST_F(RoomChecks, AnAnswerForAnEarlierMessageLeavesTheNextAlone)
{
    login();
    server().on("updateRoomCheck", Mishap::hold());
    open("查房:102");
    tap("查毕");
    tap("btnOK");
    back();
    open("查房:104");
    // Cleared after 104 is open, so a query seen below could only come from the late answer for
    // 102.
    server().clearJournal();
    server().release();
    settle();
    EXPECT_THAT(alerts(), IsEmpty());
    EXPECT_THAT(sent(poll), IsEmpty());

    tap("查房");
    // The step must act on the message now open, 803, and not on 802, whose answer came in
    // between.
    EXPECT_THAT(record("updateRoomCheck"), Contains("id=803"));
}

} // namespace
