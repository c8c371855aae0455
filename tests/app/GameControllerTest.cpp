/*
 * Calls the game controller directly and shows the busy overlay through the dispatcher, then
 * checks polls, stored state and what stands in the window. BackgroundTask feeds in the texts of
 * the background task, which can start a poll or a change of line. SearchHistory places phone
 * calls and reads the stored history, also after a restart. BusyOverlay steps through animation
 * time and counts items, so that leftovers of an earlier showing are noticed.
 */
#include "support/AppTest.h"

#include "controllers/GameController.h"
#include "events/EventTypes.h"
#include "mediators/ProgressViewMediator.h"
#include "util/RegistrationCode.h"

namespace {

constexpr auto poll = "findRoomCheckReportInfoDtoBySearchDtoForPhone";

class BackgroundTask : public AppTest {
protected:
    void report(const QString& text)
    {
        // Emptied first, so that the counts afterwards belong to this report alone.
        server().clearJournal();
        beans().gameController.backgroundTaskHandler(text);
        settle();
    }
};

class SearchHistory : public AppTest {
protected:
    // Calls a contact and answers the question that follows; only a confirmed call enters the
    // history.
    void call(int number, const QString& button = "确认")
    {
        const QString phone = QString::number(number);
        beans().gameController.call(
            {"前台", phone},
            SearchData{.isServerContacts = true, .contactsName = "前台", .contactsPhone = phone});
        settle();
        answer(button);
    }
    QStringList history() const
    {
        QStringList names;
        for (const SearchData& entry : beans().soController.getSearchHistory())
            names.append(entry.name().str());
        return names;
    }
};

class BusyOverlay : public AppTest {
protected:
    void show()
    {
        beans().dispatcher.dispatch(EventTypes::SHOW_PROGRESS_VIEW);
        animate(0ms);
    }
    qreal position() const { return item("progress").property("position").toReal(); }
    /// What stands in the window under that name, shown or on its way out.
    int count(const QString& name, const QQuickItem* within = nullptr) const
    {
        // Walks the whole tree below the given item, or below the window's content if none is
        // given. The starting item itself is not counted.
        int found = 0;
        for (const QQuickItem* child : (within ? within : window()->contentItem())->childItems())
            found += (child->objectName() == name) + count(name, child);
        return found;
    }
};

TEST_F(BackgroundTask, ANewerTimeOrAnotherCountPollsAtOnce)
{
    login();
    wait(3s);
    ASSERT_THAT(beans().theModel.messageList, SizeIs(5));
    // Each text is a time and a message count. A poll follows when the time is later than the
    // stored one or the count differs from the last. 1000,5 does neither, while 1000,6 polls for
    // its count but leaves the later time stored. Text that holds no numbers changes nothing.
    const struct {
        const char* text;
        int polls;
        double storedTime;
    } reports[]{
        {"1709611200000,5", 1, 1709611200000}, {"1709611200000,5", 0, 1709611200000},
        {"1000,5", 0, 1709611200000},          {"1000,6", 1, 1709611200000},
        {"1709611200001,0", 1, 1709611200001}, {"", 0, 1709611200001},
        {"soon,many", 0, 1709611200001},
    };
    for (const auto& [text, polls, storedTime] : reports) {
        SCOPED_TRACE(text);
        report(text);
        EXPECT_THAT(server().calls(poll), SizeIs(polls));
        EXPECT_EQ(beans().soController.lastAsyncTime(), storedTime);
    }
}

TEST_F(BackgroundTask, AnErrorMovesToALineThatAnswersFiveTimesAtMost)
{
    sim::HotelServer& spare = addServer(options);
    login();
    QStringList fields = RegistrationCode(server().registrationCode()).fields;
    // The last field of a registration is its list of lines, divided by commas.
    fields.last() = spare.line() + ',' + server().line();
    beans().soController.registerHotel(fields);

    server().on("TestServlet", Mishap::fault().always());
    // The spare line fails only once: the first report finds no line that answers, the second
    // finds the spare and moves the polls there.
    spare.on("TestServlet", Mishap::fault());
    report("error");
    wait(3s);
    EXPECT_THAT(spare.calls(poll), IsEmpty()) << "no line answered, so the old one stays";

    report("error");
    wait(3s);
    EXPECT_THAT(spare.calls(poll), SizeIs(1));
    EXPECT_THAT(server().calls(poll), IsEmpty());
    EXPECT_EQ(beans().soController.getHotelFastUrl("H001"), spare.line());

    // Reports three to five still measure the lines; the sixth no longer does, even though the
    // errors go on.
    for (int attempt = 3; attempt <= 6; ++attempt) {
        report("error");
        EXPECT_EQ(server().calls("TestServlet").isEmpty(), attempt == 6) << attempt;
    }
}

TEST_F(BackgroundTask, AMeasurementFromAnEarlierLoginMovesNobody)
{
    sim::HotelServer& spare = addServer(options);
    login();
    beans().soController.registerHotel(
        {"H001", "湖畔酒店", "浙江", "杭州", server().line() + ',' + spare.line()});
    server().on("TestServlet", Mishap::fault().always());
    spare.on("TestServlet", Mishap::hold());
    report("error");
    // Makes sure that the measurement is under way when the user logs out; otherwise the late
    // answer would not be tested.
    ASSERT_EQ(spare.heldCount(), 1);

    logout();
    login("HK2");
    spare.release();
    wait(3s);
    EXPECT_THAT(spare.calls(poll), IsEmpty());
    EXPECT_THAT(server().calls(poll), Not(IsEmpty()));
}

TEST_F(SearchHistory, ConfirmedCallsAreKeptNewestFirstAndOnceEach)
{
    login();
    call(801);
    call(802);
    call(803, "取消");
    // 801 is called again and moves to the front instead of appearing twice; 803 was cancelled and
    // is missing.
    call(801);
    EXPECT_THAT(history(), ElementsAre("801 前台", "802 前台"));

    for (int number = 810; number < 820; ++number)
        call(number);
    // After the restart twelve calls are stored, 801, 802 and 810 to 819, but ten are shown until
    // the display count is raised.
    start();
    login();
    ASSERT_THAT(history(), SizeIs(10));
    EXPECT_EQ(history().first(), "819 前台");
    beans().soController.setDispalySearchHistoryCount(25);
    EXPECT_THAT(history(), SizeIs(12));
}

TEST_F(BusyOverlay, EachShowingStartsAfreshAndOnlyAShownOneHoldsTheBackKey)
{
    start();
    for (int i = 0; i < 10; ++i) {
        show();
        animate(3000ms);
    }
    // The bar gains a fifth a second, so 3000 ms gives 0.6. It gets there only if the tenth
    // showing began at zero.
    EXPECT_NEAR(position(), 0.6, 0.05);
    settle();
    EXPECT_EQ(count("quad"), 1);
    EXPECT_EQ(count("progress"), 1);
    EXPECT_EQ(item("quad").opacity(), 0.2);
    back();
    EXPECT_THAT(alerts(), IsEmpty());

    // A resize keeps the one overlay but changes its colour and makes it fainter; the next showing
    // brings both back.
    resize(360, 640);
    EXPECT_EQ(item("quad").property("color"), QColor(0xFF8800));
    EXPECT_EQ(item("quad").opacity(), 0.05);
    EXPECT_EQ(count("quad"), 1);
    show();
    EXPECT_EQ(item("quad").property("color"), QColor(0x00D1F0));
    EXPECT_EQ(item("quad").opacity(), 0.2);

    beans().dispatcher.dispatch(EventTypes::HIDE_PROGRESS_VIEW);
    settle();
    EXPECT_EQ(count("quad"), 0);
    // With the overlay gone the back key works again and asks about exiting.
    back();
    EXPECT_THAT(alerts(), ElementsAre("提示: 要退出程序吗？"));
}

TEST_F(BusyOverlay, ForADownloadTheBarStandsWhereItsOwnerPutsIt)
{
    start();
    show();
    QObject* overlay = ProgressViewMediator::create(nullptr, nullptr);
    overlay->setProperty("isDownload", true);
    overlay->setProperty("value", 40);
    // A busy bar would stand at 0.5 after 2500 ms, so 0.4 can only come from the value of 40.
    animate(2500ms);
    EXPECT_DOUBLE_EQ(position(), 0.4);

    show();
    animate(2500ms);
    EXPECT_NEAR(position(), 0.5, 0.05) << "the next showing is a busy one again";
}

} // namespace
