/*
 * Drives the room board through its interface against a simulated server, then checks what is
 * shown, what was sent and what the server's books hold. The Board fixture logs in, watches the
 * tile model and opens the board, and its helpers select rooms, run an action and read tabs and
 * colours. Data and options that the first load should see are changed before openBoard(), and a
 * mishap is set before the step that triggers its call. A held answer lets a test go on acting
 * while the request is still out, until the answer is released.
 */
#include "support/AppTest.h"

#include "mediators/board/RoomsListScreenMediator.h"
#include "support/Scene.h"

#include <QAbstractItemModelTester>
#include <QAccessible>

namespace {

class Board : public AppTest {
protected:
    void openBoard(const QString& account = "HK1")
    {
        login(account);
        // The tester is attached before the board is opened, so wrong row signals are caught while
        // the tiles are filled as well as later.
        m_tester.emplace(RoomsListScreenMediator::create(nullptr, nullptr)->tiles());
        tap("房态图");
    }

    // A tap toggles: a room that is still selected drops out of the selection when it is named
    // again. The order of the taps is kept in questions and calls.
    void select(const QStringList& rooms)
    {
        for (const QString& room : rooms)
            tap("room_" + room);
    }

    // Ends with the entry tapped. The question, alert or further popup that follows is left to the
    // caller, who has to answer it before the next step.
    void act(const QString& action)
    {
        tap("roomStaPick");
        tap("popUp/" + action);
    }

    bool isSelected(const QString& room) const { return shows("room_" + room + "/selectedSkin"); }
    // Asks the server's books and not the tile, so it tells whether a change really arrived. The
    // room has to exist, as at(0) needs a row.
    QString stateOf(const QString& room)
    {
        return books("select room_sta from rooms where rmno = " + room).at(0);
    }
    QString tab(const QString& code) const { return text("tabBar/" + code); }
    /// A load lost on the line, which goes unsaid, and one that the server refuses, with what each tells.
    static std::vector<std::pair<Mishap, QStringList>> failedLoads()
    {
        return {{Mishap::dropAfter(), {}}, {Mishap::fault("x"), {"错误: 查询最新房态失败"}}};
    }
    QColor colorOf(const QString& room) const
    {
        return item("room_" + room + "/backgroundSkin").property("color").value<QColor>();
    }
    /// The names of the tabs that the strip has made, in sight or not.
    QStringList madeTabs() const
    {
        QStringList names;
        // The walk also returns labels and skins; being a button is what tells a tab from them.
        for (const QQuickItem* piece : scene::items(&item("tabScrollContainer"))) {
            if (piece->inherits("QQuickAbstractButton"))
                names.append(piece->objectName());
        }
        return names;
    }
    /// What a person sees in the top left corner of a tab, clear of its label.
    QColor colourUnder(const QString& tab) const
    {
        const QPoint corner = scene::shownRect(&item(tab)).topLeft().toPoint() + QPoint(4, 4);
        return window()->grabWindow().pixelColor(corner);
    }

private:
    std::optional<QAbstractItemModelTester> m_tester;
};

TEST_F(Board, CountsEveryTabAndShowsItsRooms)
{
    openBoard();
    screenshot("board");
    EXPECT_EQ(tab("all"), "所有\n120");
    const QString dirty = "select rmno from rooms where room_sta = 'D' and occ_sta = 'V' order by rmno";
    EXPECT_EQ(tab("dirtyRm"), "空脏\n" + QString::number(books(dirty).size()));

    // Gives the change of tab a selection to drop; without it the missing selected skin below
    // would prove nothing.
    select({"101"});
    tap("tabBar/dirtyRm");
    EXPECT_EQ(item("roomStatusList").property("count"), books(dirty).size());
    EXPECT_TRUE(shows("room_104"));
    EXPECT_FALSE(shows("selectedSkin"));

    tap("btnMore");
    tap("moreList/6楼");
    select({"602", "604"});
    screenshot("board-more");
    EXPECT_EQ(tab("FL_6"), "6楼\n20") << "the strip follows";
    // The tab is already open, so this tap must not count as a change of tab, which would clear
    // the selection.
    tap("moreList/6楼");
    EXPECT_TRUE(isSelected("602"));
}

TEST_F(Board, ACodeTileFlipsWhereverItsFingerLifts)
{
    openBoard();
    tap("btnMore");
    const QPointF down = centreOf("moreList/6楼");
    // A full width right of the centre is outside the tile, so the finger lifts where it did not
    // press.
    const QPointF beside = down + QPointF(item("moreList/6楼").width(), 0);
    press(down);
    move(down, beside);
    release(beside);
    settle();
    EXPECT_TRUE(shows("room_601") && !shows("room_101"));
}

TEST_F(Board, LoadsTheRoomsOfTheWorkstationInTheSchemesOrder)
{
    options.scopeType = "building";
    options.scopeValue = "B";
    server().execute("update room_sta_class set width = 120, height = 90, is_building = 'T',"
                     " order_by_column = 'floor', order_by_sql = 'desc'");
    openBoard();
    // The books hold 120 rooms, so 60 shows that the building limit reached the server.
    EXPECT_EQ(tab("all"), "所有\n60");

    const amf::List load = sent("findRealTimeRoomSta").back();
    ASSERT_THAT(load, SizeIs(14));
    // The arguments go by position: 6 and 8 carry the width of 120 and the height of 90 that were
    // set in the scheme above.
    EXPECT_EQ(
        (amf::List{load.at(0), load.at(6), load.at(8), load.at(10), load.at(11), load.at(12), load.at(13)}),
        (amf::List{"1", 120, 90, "T", "F", 2.0, 9.0}));
    const amf::Value& query = load.at(4);
    // Only the building is filled in. The two empty values make the test fail if the workstation's
    // scope also ended up as a floor or a room list.
    EXPECT_EQ((amf::List{query["building"], query["floor"], query["rmnoStr"]}), (amf::List{"B", {}, {}}));
    EXPECT_EQ((amf::List{query["orderByColumn"], query["orderBySql"]}), (amf::List{"floor", "desc"}));
}

TEST_F(Board, ALongFloorNameKeepsToItsTabAndItsCountInSight)
{
    server().execute("update floor set descript = '行政楼第' || code || '层贵宾专用' where code = '2'");
    openBoard();
    resize(360, 640);
    tap("btnMore");
    tap("moreList/行政楼第2层贵宾专用");
    screenshot("board-long-floor");
    // The name is drawn in the strip and again in the list, each with its own width to keep to.
    for (const char* within : {"tabBar/FL_2", "moreList"}) {
        const QQuickItem& name = item(QString(within) + "/行政楼第2层贵宾专用");
        EXPECT_LE(name.property("paintedWidth").toReal(), name.width()) << within;
    }
    EXPECT_EQ(tab("FL_2"), "行政楼第2层贵宾专用\n20");
}

TEST_F(Board, OnlyItsOwnBackButtonForgetsTheTab)
{
    openBoard();
    tap("btnMore");
    tap("moreList/2楼");
    // Leaving this way keeps both the chosen floor and the open list for the next visit, while
    // btnBack further down resets them.
    back();
    tap("房态图");
    EXPECT_TRUE(shows("room_201") && shows("moreList") && !shows("room_101"));

    tap("btnBack");
    tap("房态图");
    EXPECT_TRUE(shows("room_101") && !shows("moreList"));
}

TEST_F(Board, AKeptTabBeyondTheListFallsBackToTheFirst)
{
    // Only the books named here lose their floors. The first login still finds a tab for floor 6;
    // the one through btnTrain does not, and the remembered choice then points at nothing.
    server().execute("delete from floor", "kesp1");
    openBoard();
    tap("btnMore");
    tap("moreList/6楼");
    back();
    logout();
    login("HK1", "btnTrain");
    tap("房态图");
    EXPECT_TRUE(shows("room_101"));
}

TEST_F(Board, TilesWearTheSchemesColoursAndTheirFlags)
{
    // Colours come as hex with blanks around it, as decimal numbers and as a word: 255 is
    // 0x0000FF, 65280 is 0x00FF00 and 16711680 is 0xFF0000.
    server().execute("update room_sta_class set clean_bottom = ' 0x112233 ', dirty_bottom = '255',"
                     " lock_bottom = 'red', select_top = '65280', l_lbl_color = '16711680'");
    server().execute("update rooms set occ_sta = '' where rmno = '108'");
    server().execute("update rooms set room_sta = '', is_vip = 'T' where rmno = '109'");
    server().execute(
        "update rooms set is_arr = 'Y', is_dep = 'T', is_message = 'T', is_secret = 'T', is_exceed_limit = "
        "'T',"
        " reser_type = 'G', is_free = 'T', is_member = 'T', is_union = 'T', rmtype = '行政豪华湖景套房'"
        " where rmno = '101'");
    server().execute("update rooms set rmtype = '标准双床房' where rmno = '103'");
    server().execute("update rooms set rmno = 'A12-1203-08' where rmno = '110'");
    openBoard();
    select({"101", "A12-1203-08"});
    screenshot("board-flags");

    EXPECT_EQ(colorOf("103"), QColor(0x112233));
    EXPECT_EQ(colorOf("104"), QColor(0x0000FF));
    // Black is what the word 'red' in lock_bottom is expected to give, as it is not a number.
    EXPECT_EQ(colorOf("107"), QColor(Qt::black));
    // This is the 65280 of select_top, which also serves 108 and 109, whose occ_sta or room_sta
    // was emptied above.
    EXPECT_EQ(colorOf("108"), QColor(0x00FF00));
    EXPECT_EQ(colorOf("109"), QColor(0x00FF00));
    EXPECT_EQ(item("room_103/roomNoLabel").property("color").value<QColor>(), QColor(0xFF0000));
    EXPECT_THAT(texts("room_101"),
                ElementsAre("离到", "密", "超", "免", "行政豪华湖景套房", "会", "联", "101"));
    EXPECT_THAT(texts("room_108"), Contains("临"));
    EXPECT_THAT(texts("room_109"), ElementsAre("DK", "109")) << "a room without a state shows no flags";

    resize(360, 640);
    screenshot("board-flags-small");
    for (const char* caption : {"room_103/roomTypeLabel", "room_A12-1203-08/roomNoLabel"})
        EXPECT_FALSE(item(caption).property("truncated").toBool()) << caption;
}

TEST_F(Board, WithoutASchemeTheStatesStillLookDifferent)
{
    server().execute("delete from sys_option");
    // The steps of openBoard() are spelled out because, without the options, a message has to be
    // answered between the login and the board.
    login();
    answer();
    tap("房态图");
    // A set drops equal colours, so two states that look alike would leave fewer than seven.
    QSet<QRgb> colors;
    for (int room = 101; room <= 107; ++room)
        colors.insert(colorOf(QString::number(room)).rgb());
    EXPECT_THAT(colors, SizeIs(7));
}

TEST_F(Board, ScrollingSelectsNothingAndOnlyALongPullPastAnEdgeReloads)
{
    openBoard();
    // Takes the load of the opening out of the journal, so that only reloads are found below.
    server().clearJournal();
    dragBetween({240, 200}, {240, 600});
    EXPECT_THAT(sent("findRealTimeRoomSta"), IsEmpty());
    dragBetween({240, 800}, {240, 200});
    EXPECT_THAT(sent("findRealTimeRoomSta"), IsEmpty());
    EXPECT_FALSE(shows("room_101") || shows("selectedSkin"));

    drag("room_202", {160, 0});
    EXPECT_TRUE(isSelected("202")) << "a finger that only slips is no scroll";

    tap("tabBar/inDirtyRm");
    // A pull of 410 pixels. The one of 400 from the same point sent nothing above, so the distance
    // that reloads is pinned between the two.
    dragBetween({240, 200}, {240, 610});
    EXPECT_THAT(sent("findRealTimeRoomSta"), SizeIs(1));
    // The same drag only scrolled the full list above. This tab has few enough rooms that it goes
    // past the lower edge and reloads.
    dragBetween({240, 800}, {240, 200});
    EXPECT_THAT(sent("findRealTimeRoomSta"), SizeIs(2));
    EXPECT_TRUE(shows("room_102") && !shows("room_101"));
}

TEST_F(Board, ABigHotelHasOnlyTheTilesInView)
{
    options.rooms = 2000;
    openBoard();
    for (int i = 0; i < 4; ++i)
        dragBetween({240, 800}, {240, 200});
    // Counts the tiles that the view still holds after scrolling: fewer than 60 for 2000 rooms
    // means that those left behind are not kept.
    EXPECT_LT(item("roomStatusList").property("contentItem").value<QQuickItem*>()->childItems().size(), 60);
    tap("btnMore");
    screenshot("board-big");
}

TEST_F(Board, ChangesTheSelectedRoomsAfterNamingTheFirstFive)
{
    options.newGeneration = false;
    openBoard();
    select({"105", "101", "102", "103", "104", "108"});
    // The two taps cancel each other, so 109 is not among the six rooms of the question.
    doubleTap("room_109");
    tap("roomStaPick");
    screenshot("board-actions");
    tap("popUp/脏房");
    screenshot("board-confirm");
    // Rooms are named in the order of the taps, not by number, and the dots stand for 108. The
    // call that follows carries all six, with a comma after the last.
    EXPECT_EQ(answer(), "系统提示: 是否将所选6间房间设置为脏房?\n房号：105,101,102,103,104...");

    EXPECT_THAT(sent("updateRoomSta"), ElementsAre(ElementsAre("105,101,102,103,104,108,", "D")));
    EXPECT_EQ(colorOf("103"), colorOf("104"));
    EXPECT_FALSE(shows("selectedSkin") || isBusy());

    for (const auto& [action, state] : {std::pair("干净房", "R"), {"设置检查房", "I"}}) {
        select({"104"});
        act(action);
        answer();
        EXPECT_EQ(stateOf("104"), state);
    }
}

TEST_F(Board, NamesFiveRoomsWithoutDotsAndOpensTheDetailOfTheFirstSelected)
{
    openBoard();
    select({"105", "101", "102", "103", "104"});
    act("设置检查房");
    EXPECT_EQ(answer("取消"), "系统提示: 是否将所选5间房间设置为检查房?\n房号：105,101,102,103,104");
    // Declining this question clears the selection, whereas cancelling the popup of a release, as
    // in the next test, keeps it.
    EXPECT_FALSE(shows("selectedSkin"));

    // Set as if left over from a room check: opening the detail from the board has to reset it, or
    // the room screen would start in the wrong mode.
    beans().theModel.isRoomCheck = true;
    select({"104", "101"});
    act("客房详情");
    EXPECT_TRUE(shows("RoomScreen"));
    EXPECT_EQ(sent("findRealTimeRoomStaByRmno"), (std::vector<amf::List>{{"104", 2.0, 9.0}}));
    EXPECT_TRUE(beans().theModel.roomStr.isEmpty());
    EXPECT_FALSE(beans().theModel.isRoomCheck);
}

TEST_F(Board, ReleasesWithoutAskingTwice)
{
    openBoard();
    select({"106", "107"});
    act("解除维修");
    tap("popUp/取消");
    EXPECT_TRUE(isSelected("106"));
    act("解除维修");
    tap("popUp/TouchUp");
    // The second argument follows the entry tapped: TouchUp sends "T", and 干净 sends "R" in a later
    // test.
    EXPECT_THAT(sent("updateRoomStaOSForCancel"), ElementsAre(ElementsAre("106,107,", "T", "")));

    select({"108"});
    act("解除临时态");
    // Lifting a temporary state takes two choices, first the side that set it and then the state
    // that the room gets.
    tap("popUp/客房中心设置");
    tap("popUp/脏房");
    EXPECT_THAT(sent("updateRoomStaTMPForCancel"), ElementsAre(ElementsAre("108,", "D", amf::Value())));
    EXPECT_THAT(texts("room_108"), Not(Contains("临")));
}

TEST_F(Board, SendsNothingWithoutRoomsOrRights)
{
    openBoard("HK2");
    server().clearJournal();
    act("干净房");
    EXPECT_EQ(answer(), "操作提示: 请选择房间再进行操作");
    act("取消");
    EXPECT_THAT(alerts(), IsEmpty());

    select({"106"});
    // The first action comes twice in a row, to see that a refusal is not used up by the first
    // try.
    for (const char* action : {"干净房", "干净房", "脏房", "设置检查房"}) {
        act(action);
        EXPECT_EQ(answer(), "错误: 当前用户没有修改房态的权限，权限代码[rmsta!rmsta]");
    }
    for (const char* action : {"维修", "解除维修"}) {
        act(action);
        EXPECT_EQ(answer(), "错误: 当前用户没有设置维修房的权限，权限代码[rmsta!ooo]");
    }
    for (const auto& [side, code] : {std::pair("总台设置", "fo"), {"客房中心设置", "hsk"}}) {
        act("解除临时态");
        tap(side);
        EXPECT_EQ(answer(),
                  QString("错误: 当前用户没有解除临时态的权限，权限代码[rmsta!tmp!clr!%1]").arg(code));
    }
    // Calls that change a room, such as updateRoomSta, do not start with "find", so the prefix
    // alone shows that nothing but queries went out.
    for (const sim::Call& call : server().journal())
        EXPECT_TRUE(call.name.startsWith("find")) << call.name.toStdString();
}

TEST_F(Board, AFailedChangeKeepsTheSelectionForAnotherTry)
{
    openBoard();
    select({"103"});
    // A fault with a text shows that text and one without it a general failure. A lost line leaves
    // open whether the change was made, and the alert has to say so.
    for (const auto& [mishap, alert] :
         {std::pair(Mishap::fault("夜审中"), "错误: 夜审中"),
          {Mishap::fault(""), "错误: 操作失败"},
          {Mishap::dropBefore(), "错误: 网络异常，操作结果未知，请刷新后核对"}}) {
        server().on("updateRoomSta", mishap);
        act("脏房");
        // This one confirms the question; the next closes the alert that the mishap caused and
        // returns its text.
        answer();
        EXPECT_EQ(answer(), alert);
        EXPECT_TRUE(isSelected("103"));
    }
    act("脏房");
    answer("取消");
    EXPECT_FALSE(isSelected("103"));
    EXPECT_EQ(text("roomStaPick"), "房态修改");
}

TEST_F(Board, AFailedLoadTakesTheOverlayAway)
{
    login();
    server().on("findRealTimeRoomSta", Mishap::fault("x"));
    tap("房态图");
    EXPECT_EQ(answer(), "错误: 查询最新房态失败");
    EXPECT_FALSE(isBusy() || shows("room_101"));

    back();
    // No answer comes at all here, so the overlay has to end by itself within 30 seconds, which is
    // also the default requestTimeout of EndpointVO.
    server().on("findRealTimeRoomSta", Mishap::hold());
    tap("房态图");
    EXPECT_TRUE(isBusy());
    wait(30s);
    EXPECT_FALSE(isBusy());
}

TEST_F(Board, AFailedOpeningShowsNoTilesUnderTheCountsOfTheLastLoad)
{
    openBoard();
    // Taken while the board is filled. After each failed opening the tiles must be gone, yet the
    // tabs still carry these counts.
    const QStringList counts = texts("tabScrollContainer");
    for (const auto& [mishap, told] : failedLoads()) {
        back();
        server().on("findRealTimeRoomSta", mishap);
        tap("房态图");
        EXPECT_EQ(alerts(), told);
        answer();
        EXPECT_FALSE(isBusy());
        EXPECT_THAT(texts("roomStatusList"), IsEmpty());
        EXPECT_EQ(texts("tabScrollContainer"), counts);
    }
}

TEST_F(Board, AFailedPullLeavesTheRoomsPickedAndTheListWhereItWas)
{
    openBoard();
    tap("tabBar/inCleanRm");
    const QStringList occupiedClean =
        books("select rmno from rooms where room_sta = 'R' and occ_sta = 'O' order by rmno");
    QQuickItem& list = item("roomStatusList");
    // Stops at the lower edge or after 40 drags, so a list that never gets there fails at the
    // assertion instead of hanging. At 300 pixels each drag stays short of a reload.
    for (int drags = 0; drags < 40 && !list.property("atYEnd").toBool(); ++drags)
        dragBetween({240, 600}, {240, 300});
    ASSERT_TRUE(list.property("atYEnd").toBool());
    select({occupiedClean.last()});
    const qreal scrolled = list.property("contentY").toReal();
    const QStringList tiles = texts("roomStatusList");
    const QStringList counts = texts("tabScrollContainer");
    // Makes the books differ from what is shown. A failed pull that still took in rooms would be
    // noticed, and the good pull at the end must bring 119.
    server().execute("delete from rooms where rmno = '" + occupiedClean.last() + "'");
    server().clearJournal();

    for (const auto& [mishap, told] : failedLoads()) {
        server().on("findRealTimeRoomSta", mishap);
        dragBetween({240, 800}, {240, 200});
        EXPECT_EQ(alerts(), told);
        answer();
        EXPECT_FALSE(isBusy());
        EXPECT_EQ(list.property("contentY").toReal(), scrolled);
        EXPECT_EQ(texts("roomStatusList"), tiles);
        EXPECT_TRUE(isSelected(occupiedClean.last()));
        EXPECT_EQ(texts("tabScrollContainer"), counts);
    }
    screenshot("board-failed-pull");
    EXPECT_THAT(sent("findRealTimeRoomSta"), SizeIs(2)) << "both pulls were sent";

    dragBetween({240, 800}, {240, 200});
    EXPECT_EQ(tab("all"), "所有\n119");
    EXPECT_EQ(list.property("count"), occupiedClean.size() - 1);
    EXPECT_TRUE(shows("room_" + occupiedClean.first()) && !shows("selectedSkin"))
        << "a load that comes starts the same tab again at its top";
}

TEST_F(Board, AnEmptyReplyKeepsTheRoomsAndAPageWithoutRoomsEmptiesTheBoard)
{
    openBoard();
    const auto reopen = [this](const amf::Value& reply) {
        back();
        server().on("findRealTimeRoomSta", Mishap::answer(reply));
        tap("房态图");
    };
    // A reply without a value is no page at all, so the rooms of the last load stay.
    reopen({});
    EXPECT_EQ(tab("all"), "所有\n120");
    EXPECT_TRUE(shows("room_101"));

    // A page that lacks its rooms does count as a load. The tab shows 0 because it goes by the
    // rooms and not by the countNumber of 120.
    reopen(amf::Value::object("com.velmora.dto.RealTimeRoomStaPag", {{"countNumber", 120}}));
    EXPECT_EQ(tab("all"), "所有\n0");
    EXPECT_FALSE(shows("room_101"));
    EXPECT_FALSE(isBusy());
}

TEST_F(Board, AQuestionSendsTheRoomsItNamedThoughAReloadCameBetween)
{
    openBoard();
    server().on("updateRoomSta", Mishap::hold());
    select({"103"});
    act("脏房");
    answer();
    // 103 is still selected while its change is held, so this tap takes it out and the question
    // names 104 alone.
    select({"103", "104"});
    act("干净房");
    // The first change now finishes and the board reloads underneath the open question. The
    // confirmed call must still carry 104, although the reload cleared the selection.
    server().release();
    settle();
    answer();
    EXPECT_THAT(sent("updateRoomSta").at(1), ElementsAre("104,", "R"));
}

TEST_F(Board, EveryConfirmedChangeGoesOutAtOnceAndTellsItsOwnOutcome)
{
    openBoard();
    // The two mishaps serve two calls in turn: the first is held and then carried out, the second
    // is held and then refused.
    server().on("updateRoomSta", Mishap::hold());
    server().on("updateRoomSta", Mishap::fault("夜审中").held());
    select({"103"});
    act("脏房");
    answer();
    select({"103", "104"});
    act("干净房");
    answer();
    // 104 is still selected from the step before, so tapping it again leaves only 106 for the
    // release.
    select({"104", "106"});
    act("解除维修");
    tap("popUp/干净");

    EXPECT_THAT(sent("updateRoomSta"), ElementsAre(ElementsAre("103,", "D"), ElementsAre("104,", "R")));
    EXPECT_THAT(sent("updateRoomStaOSForCancel"), ElementsAre(ElementsAre("106,", "R", "")));
    EXPECT_THAT(alerts(), IsEmpty());
    // Both changes end only now. The single alert belongs to the second, so 103 is dirty in the
    // books and 104 has not become clean.
    server().release();
    settle();
    EXPECT_THAT(alerts(), ElementsAre("错误: 夜审中"));
    EXPECT_EQ(stateOf("103"), "D");
    EXPECT_NE(stateOf("104"), "R");
}

TEST_F(Board, AFingerThatRestsThroughAReloadSelectsNoOtherRoom)
{
    openBoard();
    tap("tabBar/dirtyRm");
    server().on("updateRoomSta", Mishap::hold());
    select({"104"});
    act("干净房");
    answer();

    const QPointF firstTile = centreOf("room_104");
    press(firstTile);
    server().release();
    settle();
    wait(100ms);
    // Clean by now, 104 has left this tab, and another tile may have moved under the resting
    // finger. Lifting it must not select that one.
    ASSERT_FALSE(shows("room_104"));
    release(firstTile);
    settle();
    EXPECT_FALSE(shows("selectedSkin"));
}

TEST_F(Board, AReleaseWhoseSelectionAReloadClearedSendsNothing)
{
    openBoard();
    server().on("updateRoomSta", Mishap::hold());
    select({"103"});
    act("脏房");
    answer();
    act("解除维修");
    // The popup was opened with 103 selected, and the reload clears that selection behind it. The
    // choice must look at the selection when it sends, not when the popup opened.
    server().release();
    settle();
    tap("popUp/干净");
    EXPECT_EQ(answer(), "操作提示: 请选择房间再进行操作");
    EXPECT_THAT(sent("updateRoomStaOSForCancel"), IsEmpty());
}

TEST_F(Board, ALateAnswerNeitherRaisesNorHidesAnOverlay)
{
    openBoard();
    server().on("updateRoomSta", Mishap::hold());
    server().on("updateRoomSta", Mishap::dropAfter().held());
    select({"103"});
    // Sends two changes for the same room, both held. Their answers are let go one by one below,
    // each at a different moment.
    for (int i = 0; i < 2; ++i) {
        act("脏房");
        answer();
    }
    // Leaves the board with a third question open, which must disappear together with it.
    act("脏房");
    back();
    EXPECT_THAT(alerts(), IsEmpty());
    server().clearJournal();
    // The first change succeeds after the board was left: it must neither load rooms for a screen
    // that is gone nor raise an overlay.
    server().releaseAt(0);
    settle();
    EXPECT_FALSE(isBusy());
    EXPECT_THAT(sent("findRealTimeRoomSta"), IsEmpty());

    server().on("findRealTimeRoomSta", Mishap::hold());
    tap("房态图");
    // The second change is lost while a new load is out. The overlay belongs to that load, so this
    // end must not take it away.
    server().release("updateRoomSta");
    settle();
    EXPECT_TRUE(isBusy());
}

TEST_F(Board, ATallHotelMakesOnlyTheFloorTabsNearSightAndEachWhenItComes)
{
    options.rooms = 2000;
    openBoard();
    EXPECT_THAT(madeTabs(), testing::AllOf(Contains("all"), Not(Contains("FL_21"))));
    // Samples of a chosen and an unchosen tab for the comparisons below, which would prove nothing
    // if the two were alike.
    const QColor shown = colourUnder("tabBar/all");
    const QColor plain = colourUnder("tabBar/inCleanRm");
    ASSERT_NE(shown, plain);

    tap("btnMore");
    const QStringList grid = texts("moreList");
    for (int floor = 1; floor <= 21; ++floor)
        EXPECT_THAT(grid, Contains(QString::number(floor) + "楼"));
    tap("moreList/21楼");
    tap("btnMore");
    screenshot("board-tall");
    EXPECT_EQ(tab("FL_21"), "21楼\n20");
    EXPECT_EQ(item("roomStatusList").property("count"), 20);
    EXPECT_EQ(colourUnder("tabBar/FL_21"), shown);
    EXPECT_EQ(colourUnder("tabBar/FL_20"), plain);
    const auto right = [this](const QString& what) {
        const QQuickItem& piece = item(what);
        return piece.mapToScene({piece.width(), 0}).x();
    };
    EXPECT_EQ(right("tabBar/FL_21"), right("tabScrollContainer")) << "the strip ends with its last tab";
    // The strip now stands at its end, so the first tab, made at the opening, must have been given
    // up again.
    EXPECT_THAT(madeTabs(), Not(Contains("all")));
    for (const auto& [code, selected] : {std::pair("FL_21", true), {"FL_20", false}}) {
        const QList<QObject*> parts = item(QString("tabBar/") + code).children();
        // The attached accessibility object is found among the tab's children by its class name.
        const auto told = std::ranges::find_if(
            parts, [](const QObject* part) { return part->inherits("QQuickAccessibleAttached"); });
        ASSERT_NE(told, parts.end()) << code;
        EXPECT_EQ((*told)->property("role").value<QAccessible::Role>(), QAccessible::PageTab) << code;
        EXPECT_EQ((*told)->property("selected").toBool(), selected) << code;
    }

    const QString room =
        books("select rmno from rooms where floor = 21 and room_sta = 'R' and occ_sta = 'V'").at(0);
    select({room});
    act("脏房");
    answer();
    // Drags the strip back until its first tab is in sight, at most ten times, so that the tab of
    // dirty rooms is made anew.
    for (int drags = 0; drags < 10 && !shows("tabBar/all"); ++drags)
        drag("tabScrollContainer", {300, 0});
    const QString dirty = "select rmno from rooms where room_sta = 'D' and occ_sta = 'V'";
    EXPECT_EQ(tab("dirtyRm"), "空脏\n" + QString::number(books(dirty).size()))
        << "made after its count changed";
    const QPointF dirtyTab = centreOf("tabBar/dirtyRm");
    press(dirtyTab);
    EXPECT_THAT(colourUnder("tabBar/dirtyRm"), testing::AllOf(Not(shown), Not(plain))) << "pressed";
    release(dirtyTab);
    settle();
    EXPECT_EQ(colourUnder("tabBar/dirtyRm"), shown);
    EXPECT_EQ(item("roomStatusList").property("count"), books(dirty).size());
}

} // namespace
