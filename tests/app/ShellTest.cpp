/*
 * Covers what surrounds the room screens: tabs and tiles per edition, the back key, the keypad
 * search, calls to contacts, and the workstation's description in the settings. The description
 * tests share one scheme: leaving the field sends its text, a held, lost or refused answer decides
 * what the client knows, and the calls sent are compared with what the table keeps. One
 * description is on its way at a time; a later one waits for the answer, and the client sends
 * again where it cannot be sure what the server holds.
 */
#include "support/AppTest.h"

#include "events/ActionEvent.h"

namespace {

class Shell : public AppTest {
protected:
    /// Types a description and leaves the field with a tap beside it, as a person does.
    void leaveDescription(const QString& description)
    {
        type("workStationTxt", description);
        tap("MoreView");
    }
};

TEST_F(Shell, EachEditionHasItsTabsTilesAndContacts)
{
    const QStringList small{"房态修改", "迷你吧", "房态图", "客房报修", "入账查询"};
    // Apart from the hotel code, the last two rows differ in clientVersion alone, and that takes
    // away the tile "查房报房" and the message tab.
    const struct {
        sim::Options hotel;
        QStringList tiles;
        int tabs;
        int categories;
    } editions[]{
        {{.hotelCode = "A"},
         {"房态修改", "迷你吧", "房态图", "查房报房", "客房报修", "设备报修", "入账查询"},
         4,
         2},
        {{.clientType = "MURY", .hotelCode = "B"}, small, 3, 3},
        {{.clientType = "MURY", .clientVersion = "MURQ", .context = "razaduvu", .hotelCode = "C"},
         small,
         3,
         3},
        {{.clientType = "MURY", .context = "razaduvu", .hotelCode = "D"},
         {"房态修改", "迷你吧", "房态图", "查房报房", "客房报修", "入账查询"},
         4,
         3},
    };
    start();
    for (const auto& [hotel, tiles, tabs, categories] : editions) {
        SCOPED_TRACE(hotel.hotelCode.toStdString());
        sim::HotelServer& line = addServer(hotel);
        tap("btnRegisterHotel");
        type("txtKey", line.registrationCode());
        tap("btnRegist");
        press(centreOf("txtKey") + QPointF(0, 90)); // the newest hotel, on top
        release(centreOf("txtKey") + QPointF(0, 90));
        settle();
        login();
        // Leaves time for the message lookup, so that finding no call below means the edition does
        // not make one.
        wait(3s);

        EXPECT_EQ(texts("HomeView/list"), tiles);
        EXPECT_EQ(shows("tabBar/消息"), tabs == 4);
        EXPECT_EQ(line.calls("findRoomCheckReportInfoDtoBySearchDtoForPhone").isEmpty(), tabs == 3);
        tap("tabBar/联系");
        EXPECT_THAT(texts("ContactsView/list"), SizeIs(categories));
        tap("客房电话");
        back();
        EXPECT_TRUE(shows("ContactsView"));
        logout();
    }
}

TEST_F(Shell, SwipingSelectsTheTabAndBackLeadsHomeThenOut)
{
    login();
    screenshot("home");
    dragBetween({440, 400}, {40, 400});
    EXPECT_TRUE(shows("MessageView"));
    EXPECT_TRUE(item("showMessage").property("selected").toBool());

    back();
    EXPECT_TRUE(shows("HomeView"));
    back();
    // A second back must not stack another question on the first.
    back();
    EXPECT_THAT(alerts(), ElementsAre("提示: 要退出程序吗？"));
    answer("取消");
    back();
    EXPECT_EQ(answer(), "提示: 要退出程序吗？");
    EXPECT_TRUE(device.hasExited);
}

TEST_F(Shell, BackDuringTheSlideOpensNothingLeftFromAnEarlierLogin)
{
    login();
    beans().theModel.screenVector << "showContactDetail";
    tap("tabBar/联系");
    tap("员工电话");

    // The first key starts the slide back to the contacts. The second arrives 50 ms into it and
    // must still lead home, neither opening the leftover entry nor removing it.
    pressKey(Qt::Key_Back);
    animate(50ms);
    back();
    EXPECT_TRUE(shows("HomeView"));
    EXPECT_THAT(beans().theModel.screenVector, ElementsAre("showContactDetail"));
}

TEST_F(Shell, ATabsQuestionGoesWhenTheBackKeyLeavesTheTab)
{
    login();
    tap("tabBar/设置");
    tap("logoutButton");
    back();
    EXPECT_THAT(alerts(), IsEmpty());

    tap("btnSearch");
    tap("key_1");
    tap("key_call");
    // Makes sure a question was there, or its absence after back() would prove nothing.
    ASSERT_THAT(alerts(), SizeIs(1));
    back();
    EXPECT_THAT(alerts(), IsEmpty());
}

TEST_F(Shell, AStepBackOnAnEmptyStackChangesNothing)
{
    login();
    beans().dispatcher.dispatch(ActionEvent::SHOW_SUBVIEW_ACTION);
    settle();
    EXPECT_TRUE(shows("HomeView"));
}

TEST_F(Shell, ATileNeedsItsRight)
{
    server().execute("update users set rights = '' where code = 'HK2'");
    login("HK2");
    tap("房态图");
    EXPECT_EQ(answer(), "错误: 当前用户没有查看房态图权限，权限代码[rsv!map]");
    tap("设备报修");
    EXPECT_EQ(answer(), "错误: 当前用户没有新建报修的权限，权限代码[ei_repair!base!add]");
    EXPECT_TRUE(shows("HomeView"));
}

TEST_F(Shell, TheKeypadSearchesHalfASecondAfterTheLastKey)
{
    login();
    tap("btnSearch");
    tap("key_1");
    // 300 ms fall short of the half second, and a further key starts the wait anew: 1, 0, 9,
    // backspace, 1 leaves "101", which is searched after 500 ms of rest.
    wait(300ms);
    tap("key_0");
    tap("key_9");
    tap("key_backspace");
    tap("key_1");
    EXPECT_THAT(texts("results"), IsEmpty());
    wait(500ms);
    EXPECT_THAT(texts("results"), ElementsAre("101 DK"));

    tap("key_backspace");
    wait(500ms);
    screenshot("keypad");
    // The key restarts the wait and back() leaves before it ends; the search still due must
    // neither raise an alert nor fill the list on the next visit.
    tap("key_1");
    back();
    wait(500ms);
    EXPECT_THAT(alerts(), IsEmpty());
    tap("拨号或搜索房号");
    EXPECT_THAT(texts("results"), IsEmpty());
}

TEST_F(Shell, ATileWaitsForItsRoomUntilOneIsPicked)
{
    login();
    tap("迷你吧");
    EXPECT_TRUE(shows("keyboard"));
    back();
    logout();

    login();
    // The tile tapped before the logout still waits for a room, so this pick opens the minibar.
    // That uses it up, and the next pick opens the room screen.
    tap("btnSearch");
    pickRoom("101");
    EXPECT_TRUE(shows("PayGoodsListScreen"));
    back();
    tap("btnSearch");
    pickRoom("101");
    EXPECT_TRUE(shows("RoomScreen"));
}

TEST_F(Shell, ABigHotelsResultsAreMadeOnlyAsTheyComeIntoView)
{
    options.rooms = 2000;
    login();
    tap("btnSearch");
    dial("1");
    const QQuickItem& results = item("results");
    EXPECT_GT(results.property("count").toInt(), 500);
    // The view creates rows as they come into sight, so its content holds few children however
    // many rooms match.
    EXPECT_LT(results.property("contentItem").value<QQuickItem*>()->childItems().size(), 20);
}

TEST_F(Shell, CallsWhatWasTypedOrFoundAfterAsking)
{
    login();
    tap("btnSearch");
    tap("key_call");
    EXPECT_THAT(alerts(), IsEmpty());
    dial("6000");
    // 6000 finds no room, so it is called just as typed. With the search switched to contacts
    // below, the same digits find a contact, and the question shows its name instead.
    EXPECT_THAT(texts("results"), IsEmpty());
    tap("key_call");
    EXPECT_EQ(answer("取消"), "提示: 确认呼叫 6000");
    EXPECT_THAT(device.urls, IsEmpty());

    beans().soController.setSearchFromContacts(true);
    back();
    tap("btnSearch");
    dial("6000");
    tap("6000 前台");
    EXPECT_EQ(answer("确认"), "提示: 确认呼叫 前台");
    EXPECT_THAT(device.urls, ElementsAre("tel:6000"));
}

TEST_F(Shell, ContactLinesCallTheirNumberAndNothingElse)
{
    // The stored number mixes in what a dial link cannot carry. Brackets, blank and hyphen go,
    // "#5" becomes "%235", since a bare "#" would start the fragment of a URL, and the part from
    // the slash on is dropped.
    server().execute("update user_contact set mobile = '(138) 0000-0001#5/139?x=' where name = '李晓梅'");
    login();
    tap("tabBar/联系");
    screenshot("contacts");
    tap("员工电话");
    screenshot("contact-lines");
    EXPECT_EQ(text("btnBack"), "员工电话");

    tap(texts("list").filter("[空]").at(0));
    EXPECT_THAT(alerts(), IsEmpty());
    tap("李晓梅   [客房部]   [(138) 0000-0001#5/139?x=]");
    EXPECT_EQ(answer("确认"), "提示: 确认呼叫 李晓梅");
    EXPECT_THAT(device.urls, ElementsAre("tel:13800000001%235"));

    tap("btnBack");
    tap("客房电话");
    tap("101   [8101]");
    EXPECT_THAT(alerts(), SizeIs(1));
    back();
    EXPECT_THAT(alerts(), IsEmpty()) << "the question goes with its screen";
    EXPECT_TRUE(shows("ContactsView"));
}

TEST_F(Shell, TheDescriptionIsSentWhenItsFieldIsLeft)
{
    constexpr auto update = "updateWorkStationDescript";
    login();
    tap("tabBar/设置");
    screenshot("settings");
    EXPECT_EQ(text("workStationTxt"), "客房部手机");

    // An empty description is not accepted: the field returns to the former text and nothing is
    // sent.
    leaveDescription("");
    EXPECT_EQ(text("workStationTxt"), "客房部手机");
    EXPECT_THAT(sent(update), IsEmpty());

    server().on(update, Mishap::fault());
    // The field holds 60 characters, so the 61st is cut. After the fault the text is still
    // unsaved: the first leaving in the loop sends it again, the second finds it saved, which
    // makes two calls.
    leaveDescription(QString(61, u'楼'));
    EXPECT_EQ(answer(), "错误: 站点描述修改失败");
    for (int leavings = 0; leavings < 2; ++leavings) {
        tap("workStationTxt");
        tap("MoreView");
    }
    EXPECT_THAT(sent(update), SizeIs(2));
    EXPECT_THAT(books("select descript from workstation"), ElementsAre(QString(60, u'楼')));
}

TEST_F(Shell, ALongDescriptionShowsFromItsStartOnceItsFieldIsLeft)
{
    login();
    tap("tabBar/设置");
    const auto shown = [this] {
        const QQuickItem& field = item("workStationTxt");
        return window()->grabWindow().copy(field.mapRectToScene(field.boundingRect()).toRect());
    };
    leaveDescription("西区七楼布草间 Housekeeping trolley 7, by the service lift");
    screenshot("settings-long-description");
    const QQuickItem& field = item("workStationTxt");
    // The text must be wider than the field, or seeing its start would prove nothing about
    // scrolling.
    ASSERT_GT(field.property("contentWidth").toReal(), field.width());
    const qreal padding = field.property("leftPadding").toReal();
    EXPECT_EQ(field.property("cursorPosition").toInt(), 0);
    EXPECT_TRUE(QRectF(padding, 0, field.width() - 2 * padding, field.height())
                    .contains(field.property("cursorRectangle").toRectF().topLeft()));
    const QImage left = shown();

    logout();
    login();
    tap("tabBar/设置");
    EXPECT_TRUE(shown() == left) << "as a field shows a description that nobody has edited in it";
}

TEST_F(Shell, TheServerKeepsTheLastDescriptionLeftThoughAnotherWasOnItsWay)
{
    constexpr auto update = "updateWorkStationDescript";
    login();
    tap("tabBar/设置");
    // The rows build on each other: each later one starts from the typedNext of the row before. In
    // the first, the user returns to the text the server held at the start, yet it must be sent,
    // because by then the server has "一楼".
    const struct {
        Mishap first;
        QString typed;
        QString typedNext;
        QStringList told;
    } cases[]{
        {Mishap::hold(), "一楼", "客房部手机", {}}, // back to what the server held before
        {Mishap::hold(), "二楼", "三楼", {}},
        {Mishap::fault().held(), "四楼", "五楼", {"错误: 站点描述修改失败"}},
        {Mishap::dropBefore().held(), "六楼", "七楼", {"错误: 网络异常，操作结果未知，请刷新后核对"}},
    };
    for (const auto& [first, typed, typedNext, told] : cases) {
        server().clearJournal();
        server().on(update, first);
        leaveDescription(typed);
        leaveDescription(typedNext);
        // The second text waits while the first is unanswered, then follows after a success, a
        // fault and a lost request alike.
        EXPECT_THAT(sent(update), SizeIs(1));
        server().release();
        settle();
        EXPECT_EQ(alerts(), told);
        answer();
        EXPECT_THAT(sent(update), SizeIs(2)) << typedNext.toStdString();
        EXPECT_THAT(books("select descript from workstation"), ElementsAre(typedNext));
        EXPECT_EQ(text("workStationTxt"), typedNext);
    }
}

TEST_F(Shell, ADescriptionThatCannotFollowTheOneOnItsWayIsTold)
{
    constexpr auto update = "updateWorkStationDescript";
    login();
    tap("tabBar/设置");
    server().on(update, Mishap::hold());
    leaveDescription("一楼");
    // Leaving the field empty brings back the last text left, although its answer is still out.
    leaveDescription("");
    EXPECT_EQ(text("workStationTxt"), "一楼") << "the one on its way is the one the server keeps";
    leaveDescription("二楼");
    // The waiting text can no longer be sent after the logout, so its failure is told on the login
    // screen. The late answer to the first one stays silent.
    logout();
    EXPECT_TRUE(shows("LoginScreen"));
    EXPECT_THAT(alerts(), ElementsAre("错误: 站点描述修改失败"));
    answer();
    server().release();
    settle();
    EXPECT_THAT(alerts(), IsEmpty());
    EXPECT_THAT(books("select descript from workstation"), ElementsAre("一楼"));
}

TEST_F(Shell, AfterALostReplyTheDescriptionLeftIsSentThoughItIsTheOneBefore)
{
    constexpr auto update = "updateWorkStationDescript";
    login();
    tap("tabBar/设置");
    // Once the reply is lost, the client cannot tell whether the server has the new text or the
    // old one. The old one must therefore be sent again in both orders of events, even though it
    // is the last one confirmed.
    for (const bool typedBackWhileOnItsWay : {true, false}) {
        SCOPED_TRACE(typedBackWhileOnItsWay ? "typed back while on its way" : "typed back after the doubt");
        server().clearJournal();
        server().on(update, Mishap::dropAfter().held()); // booked, and its reply lost
        leaveDescription("一楼");
        if (typedBackWhileOnItsWay) {
            leaveDescription("客房部手机");
        }
        server().release();
        settle();
        EXPECT_THAT(alerts(), ElementsAre("错误: 网络异常，操作结果未知，请刷新后核对"));
        answer();
        if (!typedBackWhileOnItsWay) {
            leaveDescription("客房部手机");
        }
        EXPECT_THAT(sent(update), SizeIs(2));
        EXPECT_THAT(books("select descript from workstation"), ElementsAre("客房部手机"));
        EXPECT_EQ(text("workStationTxt"), "客房部手机");
        EXPECT_THAT(alerts(), IsEmpty());

        tap("workStationTxt");
        tap("MoreView");
        EXPECT_THAT(sent(update), SizeIs(2)) << "a sure answer says again what the server holds";
    }
}

TEST_F(Shell, ARefusalOfALaterDescriptionLeavesTheDoubtOfALostReply)
{
    constexpr auto update = "updateWorkStationDescript";
    login();
    tap("tabBar/设置");
    server().on(update, Mishap::dropAfter()); // booked, and its reply lost
    server().on(update, Mishap::fault());
    leaveDescription("一楼");
    EXPECT_EQ(answer(), "错误: 网络异常，操作结果未知，请刷新后核对");
    leaveDescription("二楼");
    EXPECT_EQ(answer(), "错误: 站点描述修改失败");

    // The refusal of "二楼" settles nothing about the lost reply: the server may hold "一楼" or the
    // older text. Skipping this call as unchanged would leave "一楼" in the table.
    leaveDescription("客房部手机"); // what the server held before the lost reply, as far as the client knows
    QStringList received;
    for (const sim::Call& call : server().calls(update))
        received.append(call.plainArguments.front()["descript"].toString());
    EXPECT_THAT(received, ElementsAre("一楼", "二楼", "客房部手机"));
    EXPECT_THAT(books("select descript from workstation"), ElementsAre("客房部手机"));
    EXPECT_EQ(text("workStationTxt"), "客房部手机");
    EXPECT_THAT(alerts(), IsEmpty());
}

TEST_F(Shell, LeavingTheFieldAgainAsItWentIsNoNewDescription)
{
    constexpr auto update = "updateWorkStationDescript";
    login();
    tap("tabBar/设置");
    const struct {
        Mishap mishap;
        QString typed;
        bool logsOut;
        QStringList told;
        QString kept;
    } cases[]{
        {Mishap::fault().held(), "一楼", false, {"错误: 站点描述修改失败"}, "客房部手机"},
        {Mishap::hold(), "二楼", true, {}, "二楼"}, // a success after a logout goes unsaid
    };
    for (const auto& [mishap, typed, logsOut, told, kept] : cases) {
        SCOPED_TRACE(typed.toStdString());
        server().clearJournal();
        server().on(update, mishap);
        leaveDescription(typed);
        // The same text is already on its way, so leaving twice more adds no call and leaves
        // nothing waiting. After the fault it is not sent again unasked.
        for (int leavings = 0; leavings < 2; ++leavings) {
            tap("workStationTxt");
            tap("MoreView");
        }
        if (logsOut) {
            logout();
            EXPECT_THAT(alerts(), IsEmpty()) << "nothing was left behind";
        }
        server().release();
        settle();
        EXPECT_EQ(alerts(), told);
        answer();
        EXPECT_THAT(sent(update), SizeIs(1));
        EXPECT_THAT(books("select descript from workstation"), ElementsAre(kept));
        EXPECT_EQ(shows("LoginScreen"), logsOut);
    }
}

TEST_F(Shell, ADescriptionThatFollowsIntoALostSessionIsToldOnTheLoginView)
{
    constexpr auto update = "updateWorkStationDescript";
    login();
    tap("tabBar/设置");
    server().on(update, Mishap::hold());
    leaveDescription("一楼");
    leaveDescription("二楼");
    // Expired before the release: the first text still gets booked, while the one that follows it
    // meets the ended session, and that leads to the login screen.
    server().expireSessions();
    server().release();
    settle();
    EXPECT_TRUE(shows("LoginScreen"));
    EXPECT_THAT(alerts(), ElementsAre("错误: 站点描述修改失败"));
    answer();
    settle();
    EXPECT_THAT(alerts(), IsEmpty());
    EXPECT_THAT(sent(update), SizeIs(2)) << "the second went out, and the lost session refused it";
    EXPECT_THAT(books("select descript from workstation"), ElementsAre("一楼"));
}

TEST_F(Shell, TheDescriptionStopsAtItsLengthOnAWholeCharacter)
{
    // The field takes 60 units, but the characters after the first 31 need two each: 31 + 14 × 2 =
    // 59, and a cut at 60 would split a pair.
    const QString longer = QString(31, u'楼') + QString("𠮷").repeated(20); // 71 units of UTF-16
    server().execute("update workstation set descript = '" + longer + "'");
    login();
    tap("tabBar/设置");
    EXPECT_EQ(text("workStationTxt"), longer.left(59));
    // Leaving the shortened text unedited must not overwrite the longer one in the table.
    tap("workStationTxt");
    tap("MoreView");
    EXPECT_THAT(sent("updateWorkStationDescript"), IsEmpty()) << "nobody changed it";

    type("workStationTxt", "");
    // 59 units and one pair would make 61, so the pair is left out whole.
    input(QString(59, u'楼') + "𠮷𠮷");
    tap("MoreView");
    EXPECT_THAT(books("select descript from workstation"), ElementsAre(QString(59, u'楼')));
}

TEST_F(Shell, AWorkstationWithoutADescriptionGetsOne)
{
    server().execute("update workstation set descript = ''");
    login();
    tap("tabBar/设置");
    EXPECT_THAT(sent("updateWorkStationDescript"), IsEmpty());
    // The client supplies a description by itself, a little after the login rather than at once.
    wait(1s);
    EXPECT_THAT(books("select descript from workstation"), ElementsAre("Tavlo2024030512"));
    EXPECT_EQ(text("workStationTxt"), "输入描述，以便识别") << "the field keeps its prompt";
    // Leaving the empty field brings in the text just booked instead of sending it again.
    tap("workStationTxt");
    tap("MoreView");
    EXPECT_EQ(text("workStationTxt"), "Tavlo2024030512");
    EXPECT_THAT(sent("updateWorkStationDescript"), SizeIs(1)) << "the navigator's alone";

    logout();
    server().execute("update workstation set descript = '三楼'");
    login();
    // The same wait as above, so that a description supplied without need would be counted.
    wait(1s);
    tap("tabBar/设置");
    EXPECT_EQ(text("workStationTxt"), "三楼");
    EXPECT_THAT(sent("updateWorkStationDescript"), SizeIs(1));
}

TEST_F(Shell, CancellingTheAccountOnlyRefersToCustomerService)
{
    login();
    tap("tabBar/设置");
    tap("logoutButton");
    EXPECT_EQ(answer("取消"), "提示: 确认退出登录吗");
    tap("logoffButton");
    EXPECT_EQ(answer("确认"), "提示: 确认要注销账号吗");
    // Confirming the cancellation leads no further than this referral; the user stays logged in,
    // on the settings.
    EXPECT_EQ(answer("确认"), "提示: 请联系客服:400-917-3521 来完成账号注销操作");
    EXPECT_TRUE(shows("MoreView"));
}

} // namespace
