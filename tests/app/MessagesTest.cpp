/*
 * Drives the message tab of the whole app against a test server and checks what the user sees,
 * hears and sends. The tests share one rhythm: change the server's table or arrange a mishap, let
 * three seconds pass so that a poll brings the change in, then read the rows, the badge and the
 * sounds. Answers can be held and released out of order, which shows how late polls, refreshes and
 * steps get along. The last tests put fingers on the list while a poll changes it. Expected counts
 * start from the hotel's own five messages, ids 801 to 805.
 */
#include "support/AppTest.h"

#include "support/Scene.h"
#include "support/Waiting.h"

namespace {

constexpr auto poll = "findRoomCheckReportInfoDtoBySearchDtoForPhone";

class Messages : public AppTest {
protected:
    void openTab()
    {
        login();
        tap("tabBar/消息");
    }
    QStringList rows() const { return texts("MessageView/list"); }
    void finish(const QString& condition)
    {
        // State 9 takes a message off the list at the next poll. The condition goes into the SQL
        // as it stands.
        server().execute("update room_check set sta = '9' where " + condition);
    }
    /// Free messages "第1条" to "第count条", after the hotel's five.
    void addMessages(int count)
    {
        for (int i = 1; i <= count; ++i)
            server().sendMessage("MB", "101", QString("第%1条").arg(i));
    }
};

TEST_F(Messages, AreListedAndCountedFromTheLogin)
{
    server().sendMessage("XX", "102", "<b>其他</b>");
    server().sendMessage("CO", "101", QString("客人说有东西落在房间里，").repeated(8));
    openTab();
    screenshot("messages");
    // A type without a heading, such as XX, shows room and name alone, and its markup stays plain
    // text. The last row is matched by its beginning because long remarks are cut.
    EXPECT_THAT(rows(),
                ElementsAre("报房:101-张三-客人已入住", "查房:102-李思-客人退房，请查房",
                            "查房:104-王五-挂账离店，请复查", "Q-room:104-赵六-客人在大堂等候",
                            "消息:请送两瓶水到101", "102-李思-<b>其他</b>", Holds("查房:101-张三-客人说")));
    // The hotel's five and the two sent above.
    EXPECT_EQ(text("btnMsgNum"), "7");

    tap(rows()[2]);
    EXPECT_EQ(text("btnBack"), "104");
    EXPECT_EQ(beans().theModel.mainMasterId, "3900000001");
    back();

    // An empty answer leaves a placeholder row in the list, so the hidden badge is what tells that
    // nothing is counted.
    server().on(poll, Mishap::answer({}));
    wait(3s);
    EXPECT_THAT(rows(), ElementsAre("暂无消息"));
    EXPECT_FALSE(shows("btnMsgNum"));
}

TEST_F(Messages, ThePollAsksEveryThreeSecondsForTheOwnFloorsWhileLoggedIn)
{
    options = {.newGeneration = false, .scopeType = "floor", .scopeValue = "2,3"};
    server().sendMessage("MB", "201", "二楼");
    rememberHotel();
    start();
    // Long enough for three polls, yet none may go out before the login.
    wait(9s);
    EXPECT_THAT(sent(poll), IsEmpty());

    openTab();
    EXPECT_THAT(rows(), ElementsAre("消息:二楼"));
    server().clearJournal();
    tap("刷新");
    wait(9s);
    // One query from the tap and three from nine seconds of polling. The journal is cleared just
    // before, so those of the login do not count.
    ASSERT_THAT(sent(poll), SizeIs(4));
    for (const amf::List& query : sent(poll)) {
        EXPECT_THAT(query, ElementsAre(amf::Value(), amf::Value("S"), amf::Value(), testing::_));
        EXPECT_EQ(query[3]["floor"], "2,3");
        EXPECT_EQ(query[3]["checkType"], "1,1,1");
    }

    logout();
    server().clearJournal();
    wait(9s);
    EXPECT_THAT(sent(poll), IsEmpty());
    openTab();
    wait(3s);
    EXPECT_THAT(rows(), ElementsAre("消息:二楼"));
    EXPECT_THAT(device.sounds, SizeIs(2)); // at the first login, and after "刷新"
}

TEST_F(Messages, TheChimePlaysOnlyWhenTheListGrows)
{
    login();
    wait(6s);
    EXPECT_THAT(device.sounds, ElementsAre("assets/sound.mp3"));
    // Four of the five messages go, so the badge falls to 1 without a sound.
    finish("id < 805");
    wait(3s);
    EXPECT_THAT(device.sounds, SizeIs(1));
    EXPECT_EQ(text("btnMsgNum"), "1");

    addMessages(2);
    // Two messages that arrive together make one chime, although two polls pass here.
    wait(6s);
    EXPECT_THAT(device.sounds, SizeIs(2));
    EXPECT_EQ(text("btnMsgNum"), "3");
}

TEST_F(Messages, RefreshingTrimsAndLeavesBadgeAndChimeToTheNextPoll)
{
    // Rows keep 17 characters of a remark. The refresh drops the two leading blanks first and
    // shows 17 of these 25 characters; the poll counts the blanks and shows 15.
    const QString remark = "一二三四五六七八九十甲乙丙丁戊己庚辛壬癸子丑寅卯辰";
    openTab();
    device.sounds.clear();
    finish("id < 805");
    server().sendMessage("MB", "101", "  " + remark);
    tap("刷新");
    EXPECT_THAT(rows(), ElementsAre("消息:请送两瓶水到101", "消息:" + remark.left(17) + "..."));
    // The list already has two rows, but the badge still holds the count of the last poll.
    EXPECT_EQ(text("btnMsgNum"), "5");
    EXPECT_THAT(device.sounds, IsEmpty());

    wait(3s);
    EXPECT_THAT(rows(), Contains("消息:  " + remark.left(15) + "..."));
    EXPECT_EQ(text("btnMsgNum"), "2");
    EXPECT_THAT(device.sounds, SizeIs(1));
}

TEST_F(Messages, OnlyTheRefreshButtonReportsAFault)
{
    openTab();
    const QStringList before = rows();
    for (const auto& [mishap, alert] :
         {std::pair(Mishap::fault("夜审中"), "错误: 夜审中"),
          std::pair(Mishap::fault(), "错误: 获取信息失败"), std::pair(Mishap::garble(), "no alert")}) {
        // Once for the poll, which must stay silent, and once for the tap, which may report.
        server().on(poll, mishap.times(2));
        wait(3s);
        EXPECT_THAT(alerts(), IsEmpty());
        tap("刷新");
        EXPECT_EQ(answer(), alert);
        EXPECT_EQ(rows(), before);
    }

    // A poll that meets an expired session leaves the rows alone; the tap on the button is what
    // leads back to the login.
    server().expireSessions();
    wait(3s);
    EXPECT_EQ(rows(), before);
    tap("刷新");
    EXPECT_TRUE(shows("btnLogin"));
}

TEST_F(Messages, SlowPollsOverlapAndHoldUpNothingElse)
{
    openTab();
    // Held answers are numbered in the order of asking: 0 was asked before the new message came, 1
    // after it. Releasing 1 first makes the older answer arrive last, and it must not take the
    // sixth row away again.
    server().on(poll, Mishap::hold().always());
    wait(3s);
    addMessages(1);
    wait(3s);
    server().releaseAt(1);
    settle();
    EXPECT_THAT(rows(), SizeIs(6));
    const auto chimes = device.sounds.size();
    server().releaseAt(0); // asked before the new message came
    settle();
    EXPECT_THAT(rows(), SizeIs(6));
    wait(3s);
    server().release();
    settle();
    EXPECT_THAT(device.sounds, SizeIs(chimes));

    // At three seconds a poll, six more queries hang unanswered, and the step tapped next must
    // still get through.
    wait(18s); // as many as a host gets connections
    tap(rows()[1]);
    tap("查房");
    waitUntil([this] { return !alerts().isEmpty(); });
    EXPECT_THAT(alerts(), ElementsAre("操作提示: 操作成功"));
}

TEST_F(Messages, APollAskedBeforeARefreshDoesNotUndoIt)
{
    openTab();
    // Number 0 is the poll and 1 the refresh, since both call the same operation. The old poll
    // comes in last with five messages and must leave the six rows standing.
    server().on(poll, Mishap::hold().always());
    wait(3s);
    addMessages(1);
    tap("刷新");
    server().releaseAt(1);
    settle();
    EXPECT_THAT(rows(), SizeIs(6));
    server().releaseAt(0);
    settle();
    EXPECT_THAT(rows(), SizeIs(6));
}

TEST_F(Messages, ALongListMakesOnlyTheRowsInViewAndStaysWhereItIsAcrossAPoll)
{
    addMessages(300);
    openTab();
    const auto isRow = [](const QQuickItem* item) { return item->inherits("QQuickItemDelegate"); };
    // Of 305 messages at most nine may have a delegate, so the cost of the list does not grow with
    // its length.
    EXPECT_LE(std::ranges::count_if(scene::items(&item("MessageView/list")), isRow), 9);

    scrollTo("MessageView/list", "消息:第12条");
    const QPointF place = centreOf("消息:第12条");
    wait(3s);
    EXPECT_EQ(centreOf("消息:第12条"), place);

    // Two rows above the one in view go and one comes, as id 1 sorts before 801; another is added
    // at the end. The count stays 305 - 2 + 1 + 1 = 305, and the row must not shift on the screen.
    finish("id in (801, 802)");
    server().execute("insert into room_check (id, check_type, rmno) values (1, 'CO', '103')");
    addMessages(1);
    wait(3s);
    EXPECT_EQ(text("btnMsgNum"), "305");
    EXPECT_EQ(centreOf("消息:第12条"), place);
}

TEST_F(Messages, ANewFirstMessageIsSeenAtTheTopOfALongList)
{
    addMessages(20);
    openTab();
    server().execute("insert into room_check (id, check_type, remark_ask) values (1, 'MB', '急')");
    wait(3s);
    EXPECT_EQ(rows().value(0), "消息:急");
}

TEST_F(Messages, ATouchOpensTheMessageThatItCameDownOn)
{
    openTab();
    // This is the row of 802. Once 801 and 802 are finished, the second row would be Q-room:104,
    // so opening room 102 proves that the message is fixed at the press.
    const QPointF finger = centreOf(rows()[1]);
    press(finger);
    finish("id in (801, 802)");
    wait(3s);
    release(finger);
    settle();
    EXPECT_THAT(text("txtInfo"), Holds("房号:102"));
    back();
    EXPECT_THAT(rows(), SizeIs(3));
}

TEST_F(Messages, OfTwoFingersOnlyTheFirstToLiftOpensAMessage)
{
    openTab();
    const QPointF first = centreOf(rows()[1]);
    const QPointF second = centreOf(rows()[2]);
    press(first);
    press(second, 1);
    release(first);
    release(second, 1);
    settle();
    EXPECT_EQ(text("btnBack"), "102");
    tap("查房");
    // The second finger lay on 查房:104. Had its lifting opened that message too, the step could
    // have gone to the wrong room.
    EXPECT_THAT(books("select rmno from room_check where sta = '1'"), ElementsAre("102"));
    answer();
    EXPECT_THAT(beans().theModel.screenVector, IsEmpty());

    // With both fingers gone the list follows the polls again: five less 801 makes four, and 102
    // in state 1 is still among them.
    finish("id = 801");
    wait(3s);
    EXPECT_THAT(rows(), SizeIs(4));
}

TEST_F(Messages, TheListStandsStillUntilTheLastFingerHasGone)
{
    openTab();
    // Two pixels from the left edge, so that a move of six carries this finger outside the window.
    const QPointF stray(2, centreOf(rows()[3]).y());
    const QPointF finger = centreOf(rows()[1]);
    press(stray);
    press(finger, 1);
    move(stray, stray - QPointF(6, 0)); // off the edge, so that it opens nothing
    release(stray - QPointF(6, 0));
    // Two go and two come, so the number of rows stays five while their places shift. If the list
    // moved on when the first finger left, the other would be resting on Q-room:104.
    finish("id in (801, 802)");
    addMessages(2);
    wait(3s);
    release(finger, 1);
    settle();
    EXPECT_THAT(text("txtInfo"), Holds("房号:102"));
}

} // namespace
