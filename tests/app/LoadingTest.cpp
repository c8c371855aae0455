/*
 * Follows what a login loads, from the room scheme and the rooms to the lists and the message
 * polls, and what happens when a step fails, hangs or answers late. Tests bend the server before
 * login() through options, SQL or a Mishap on one operation. Afterwards they read the model, the
 * journal and the alerts. Several log out and in again to show what is kept, loaded anew or thrown
 * away between users and between training and real work.
 */
#include "support/AppTest.h"

#include "business/ServiceLocator.h"
#include "events/MessageBoxEvent.h"

namespace {

constexpr auto poll = "findRoomCheckReportInfoDtoBySearchDtoForPhone";

Mishap::Condition list(const QString& code)
{
    // Many lists come through one operation and differ in the third argument, so this lets a
    // mishap hit a single list.
    return [code](const sim::Call& call) { return call.arguments.at(2) == code; };
}

class Loading : public AppTest {
protected:
    TheModel& model() { return beans().theModel; }

    QStringList articleTabs()
    {
        QStringList codes;
        for (const Row& row : model().articlesTaCodes)
            codes.append(row["code"].toString());
        return codes;
    }
};

TEST_F(Loading, BringsTheRoomsAndListsOfTheWorkstation)
{
    options.scopeType = "floor";
    options.scopeValue = "2";
    // Renaming floor 1 to 10 tests the order: FL_2 comes before FL_10, by number, where sorting as
    // text would put 10 first.
    server().execute("update floor set code = '10' where code = '1'");
    server().execute("update pos_filter set ta_codes = '1001,300'");
    login();

    // Floor 2 has 20 of the hotel's 120 rooms.
    EXPECT_THAT(model().rooms, SizeIs(20));
    EXPECT_EQ(sent(poll).at(0).at(3)["floor"], "2");
    EXPECT_EQ(model().roomFilter.at(11).code, "FL_2");
    EXPECT_EQ(model().roomFilter.last().code, "FL_10");
    EXPECT_THAT(articleTabs(), ElementsAre("100", "1001", "300"));
    EXPECT_THAT(model().articlesList["300"], SizeIs(3));
    EXPECT_THAT(*model().tmpReasons, SizeIs(4));
    EXPECT_TRUE(model().searchVector.last().isServerContacts);
    EXPECT_EQ(server().calls(poll).at(0).operation, QString(poll) + '2');
}

TEST_F(Loading, SpeaksToAnOldServerInItsOwnWords)
{
    options.newGeneration = false;
    options.context = "razaduvu";
    login();
    EXPECT_THAT(alerts(), IsEmpty());
    EXPECT_EQ(server().calls(poll).at(0).operation, poll);
    EXPECT_EQ(server().calls(poll).at(0).context, "razaduvu");
}

TEST_F(Loading, AChainThatStopsLeavesNothingPolling)
{
    const struct {
        const char* operation;
        Mishap mishap;
        // The first login uses up both faults, since the next case gets past this step and fails
        // at another. The option is therefore asked for twice within one login.
        const char* alert;
    } cases[]{{"findSysOptionByCatalogItem", Mishap::fault().times(2), "失败: 房态方案获取失败(1)"},
              {"selectIsTrue", Mishap::fault(), "失败: 房态方案获取失败(2)"},
              {"findRealTimeRoomSta", Mishap::fault(), "失败: 酒店客房获取失败"},
              {"findRealTimeRoomSta", Mishap::dropBefore(), "no alert"}};
    for (const auto& [operation, mishap, alert] : cases) {
        server().on(operation, mishap);
        login();
        // "no alert" is what answer() returns when none is open; a line dropped while loading the
        // rooms ends the login without a word.
        EXPECT_EQ(answer(), alert);
        EXPECT_TRUE(shows("LoginScreen"));
        EXPECT_FALSE(isBusy());
        EXPECT_TRUE(ServiceLocator::getInstance().session_invalid);
    }
    // Three seconds are enough for a poll after a good login, so ten would show one that had been
    // left running.
    wait(10s);
    EXPECT_THAT(sent(poll), IsEmpty());
}

TEST_F(Loading, GoesOnWithoutASchemeAScopeOrAList)
{
    server().execute("delete from sys_option");
    server().on("listBySyslistMeta", Mishap::fault().when(list("workStationConrol")));
    server().on("listBySyslistMeta", Mishap::fault().when(list("fpos_filter")));
    server().on("listBySyslistMeta", Mishap::fault().when(list("department")));
    server().on("listBySyslistMeta", Mishap::fault().when(list("dept_maint_reason")));
    login();

    // Four lists and the scheme are missing, but only the scheme and the departments are reported.
    EXPECT_THAT(alerts(), ElementsAre("错误: 房态方案获取失败(3)", "失败: 员工部门获取失败"));
    EXPECT_TRUE(shows("HomeView"));
    // Without the list that limits the workstation, the whole hotel is shown.
    EXPECT_THAT(model().rooms, SizeIs(120));
    EXPECT_THAT(articleTabs(), Contains("900"));
    EXPECT_EQ(model().roomFilter.at(1).descript, "住净");
}

TEST_F(Loading, AMessageOverTheBusyOverlayCanBeReadAndClosed)
{
    server().execute("delete from sys_option");
    // Holding the rooms keeps the load unfinished, so the overlay is still up when the message
    // appears. Closing the message must not take the overlay with it.
    server().on("findRealTimeRoomSta", Mishap::hold());
    login();
    ASSERT_TRUE(isBusy());
    screenshot("message-over-busy");
    EXPECT_EQ(answer(), "错误: 房态方案获取失败(3)");
    EXPECT_THAT(alerts(), IsEmpty());
    EXPECT_TRUE(isBusy());

    server().release();
    settle();
    EXPECT_TRUE(shows("HomeView"));
    EXPECT_FALSE(isBusy());
}

TEST_F(Loading, AScopeWithoutAValueLimitsNothing)
{
    options.scopeType = "floor";
    login();
    EXPECT_THAT(model().rooms, SizeIs(120));
    // The type is dropped along with the missing value, so the poll sends no floor either.
    EXPECT_TRUE(model().workStationControlType.isEmpty());
    EXPECT_TRUE(sent(poll).at(0).at(3)["floor"].isNull());
}

TEST_F(Loading, AHotelWithoutRoomsOpensAnEmptyBoard)
{
    server().on("findRealTimeRoomSta",
                Mishap::answer(amf::Value::object("com.velmora.dto.RealTimeRoomStaPag", {})).always());
    login();
    tap("房态图");
    EXPECT_TRUE(shows("RoomsListScreen"));
    EXPECT_FALSE(shows("room_101"));
    EXPECT_THAT(alerts(), IsEmpty());
    EXPECT_THAT(model().rooms, IsEmpty());
    // On an empty list value(0) gives a default entry, so the check needs no entry to exist.
    EXPECT_FALSE(model().searchVector.value(0).isRoom);
}

TEST_F(Loading, TheMessageTimeIsReadAtLoginAndKeptAtLogout)
{
    rememberHotel();
    start();
    // Must be stored after start(), which sets up the store, and before login(), which reads it.
    // The key begins with the hotel's code.
    beans().soController.so.setValue("H001_lastAsyncTime", 1709611200000.0);
    login();
    EXPECT_EQ(model().lastAsyncTime, 1709611200000);
    model().lastAsyncTime = 1709611300000;
    logout();
    EXPECT_EQ(beans().soController.so.value("H001_lastAsyncTime").toDouble(), 1709611300000);
}

TEST_F(Loading, ASecondUserWorksUnderTheirOwnNameWithoutAReload)
{
    login("HK1");
    logout();
    server().clearJournal();
    login("HK2");
    wait(3s);

    // The hotel is already loaded, so HK2 gets no second load of the rooms.
    EXPECT_THAT(sent("findRealTimeRoomSta"), IsEmpty());
    // The login call must not carry the header of the user who has just left.
    EXPECT_EQ(server().calls("loginAppById").at(0).headers["userDto"], "");
    const sim::Call call = server().calls(poll).at(0);
    EXPECT_EQ(call.user, "HK2");
    EXPECT_EQ(call.sessionUser, "HK2");
    EXPECT_THAT(call.headers["userDto"].toString(), Not(Holds("authCode")));
}

TEST_F(Loading, ARealLoginKeepsNothingOfTraining)
{
    login("HK1", "btnTrain");
    EXPECT_EQ(model().articlesList["100"].at(0).price, 9);
    model().articlesListToPay["100"] = model().articlesList["100"];
    model().mainMasterId = "3000000001";
    logout();

    // A load that began and stopped leaves no hotel loaded, not even the one from before.
    server().on("selectIsTrue", Mishap::fault());
    login();
    answer();
    login("HK1", "btnTrain");
    // Both are training loads. The real login between them stopped at selectIsTrue, before the
    // rooms, but had already ended the training hotel's claim to be loaded.
    EXPECT_THAT(sent("findRealTimeRoomSta"), SizeIs(2));
    logout();

    login();
    // The price is 8 in the real hotel and 9 in training, which tells whose articles are in the
    // model.
    EXPECT_EQ(model().articlesList["100"].at(0).price, 8);
    EXPECT_THAT(model().articlesListToPay, IsEmpty());
    EXPECT_TRUE(model().mainMasterId.isEmpty());
}

TEST_F(Loading, AListThatWasCutOffByALogoutComesWithTheNextLogin)
{
    // Only the first request is held; the logout cuts it off, and the second login has to ask
    // again although the hotel is the same.
    server().on("findCodeArticle", Mishap::hold());
    login();
    logout();
    login();
    EXPECT_THAT(articleTabs(), SizeIs(7));
}

TEST_F(Loading, AnAnswerToAnEarlierLoginEjectsNobody)
{
    login();
    // The refresh under the first login gets this answer only after HK2 is in, when it must no
    // longer count.
    server().on(poll, Mishap::fault("SESSION_INVALID").held());
    tap("tabBar/消息");
    tap("刷新");
    logout();
    login("HK2");
    server().release();
    settle();
    EXPECT_TRUE(shows("HomeView"));
}

TEST_F(Loading, ALostOrDuplicateSessionLeadsBackToTheLogin)
{
    login();
    server().expireSessions();
    wait(3s);
    EXPECT_TRUE(shows("HomeView")) << "a poll logs nobody out";
    tap("tabBar/消息");
    tap("刷新");
    EXPECT_TRUE(shows("LoginScreen"));
    EXPECT_THAT(alerts(), IsEmpty());

    login();
    server().on(poll, Mishap::fault({}, "Server.Processing.DuplicateSessionDetected").times(2));
    tap("tabBar/消息");
    // Two refreshes are refused, yet only one warning may appear.
    doubleTap("刷新");
    EXPECT_TRUE(shows("LoginScreen"));
    EXPECT_THAT(alerts(), ElementsAre("警告: 帐号在其他地方登录,被挤下线"));
}

TEST_F(Loading, MessagesAreTitledByTheirLevelAndShownAsPlainText)
{
    start();
    bool wasClosed = false;
    for (const int level : {2, 4, 6, 8, 1000})
        beans().dispatcher.dispatch(MessageBoxEvent(level, "文"));
    // Level 3 has no title of its own and gets the general one; the markup in its text must appear
    // as typed.
    beans().dispatcher.dispatch(MessageBoxEvent(3, "<img src='x'>", [&] { wasClosed = true; }));
    settle();

    EXPECT_THAT(alerts(),
                ElementsAre("调试: 文", "提示: 文", "错误: 文", "失败: 文", "消息对话框: <img src='x'>"));
    // answer() closes the newest alert, which is the one with the callback, while alerts() lists
    // the oldest first.
    answer();
    EXPECT_TRUE(wasClosed);
}

} // namespace
