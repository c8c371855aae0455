// A user who taps at random, against a server on which everything goes wrong.
// TAVLO_WALK_SEED and TAVLO_WALK_STEPS choose another walk.

#include "support/AppTest.h"

#include "Auditor.h"
#include "platform/remoting/HttpCall.h"
#include "support/Scene.h"

#include <QRegularExpression>

#include <numeric>
#include <random>

namespace {

constexpr int stepsPerShift = 300;

int setting(const char* name, int byDefault)
{
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : byDefault;
}

class Dice {
public:
    explicit Dice(unsigned seed)
        : m_random(seed)
    {}
    /// For one of many things that may happen in any order, its own dice: a choice that it makes is the same
    /// whichever comes first.
    Dice(unsigned seed, const QString& thing)
    {
        // Not qHash, which differs from one process to the next.
        std::seed_seq sequence{seed, unsigned(std::hash<std::string>{}(thing.toStdString()))};
        m_random.seed(sequence);
    }

    int below(qsizetype limit) { return int(m_random() % std::size_t(limit)); }
    bool percent(int chance) { return below(100) < chance; }
    template <typename T>
    T oneOf(const QList<T>& choices)
    {
        return choices.at(below(choices.size()));
    }

private:
    std::mt19937 m_random;
};

class BadDay : public AppTest {
protected:
    void SetUp() override;
    void step();
    void startTheShift();

    const int seed = setting("TAVLO_WALK_SEED", 1);
    std::optional<Auditor> auditor;

private:
    std::optional<Mishap> mishapFor(const sim::Call& call);
    void changeTheHotel();
    void logInAsSomebody();
    void touchSomething();
    static int appealOf(const QQuickItem& control);

    int heldInTurn(int turn);

    Dice m_user{unsigned(seed)};
    /// How often each call has reached the server: the calls of one moment arrive in any order.
    QHash<QString, int> m_arrivals;
    /// As the step began: the calls of a moment arrive in any order, and the screen changes among them.
    int m_heldBefore = 0;
    QString m_screenBefore = "LoginScreen";
};

/// What a call asks of the server, whichever comes first of those made at one moment. The login's carries the
/// device's id and the server's new token, which are new each run.
QString identityOf(const sim::Call& call)
{
    static const QRegularExpression ids("[0-9A-Fa-f-]{16,}");
    return call.name + QString::fromStdString(testing::PrintToString(call.plainArguments)).replace(ids, "#");
}

void BadDay::SetUp()
{
    options.newGeneration = seed % 2 == 1;
    for (const char* context : {"kesp", "kesp1"}) {
        server().execute("insert into users (code, password, name, cashier, rights)"
                         " select 'HK3', password, '孙丽', 5, rights from users where code = 'HK1'",
                         context);
    }
    auditor.emplace(*this, server());
    server().setMishaps([this](const sim::Call& call) {
        auditor->checkCall(call);
        return mishapFor(call);
    });
    rememberHotel();
    start();
}

std::optional<Mishap> BadDay::mishapFor(const sim::Call& call)
{
    const QString identity = identityOf(call);
    Dice network(~unsigned(seed), identity + '#' + QString::number(m_arrivals[identity]++));
    const bool isLoggingIn = m_screenBefore == "LoginScreen";
    if (!network.percent(call.name == "saveAccountArticle" ? 45 : isLoggingIn ? 3 : 15))
        return std::nullopt;
    if (network.percent(2))
        return network.oneOf<Mishap>({Mishap::fault("SESSION_INVALID"),
                                      Mishap::fault({}, "Server.Processing.DuplicateSessionDetected")});

    const Mishap mishap =
        network.oneOf<Mishap>({Mishap::delay(3ms), Mishap::fault("夜审中"), Mishap::fault(), Mishap::garble(),
                               Mishap::dropBefore(), Mishap::dropAfter(), Mishap::answer({})});
    // With more held, or behind a held ping, calls would queue unseen and reach the server from under another
    // screen. Counted as the step began, so that the order in which its calls come changes nothing.
    if (m_heldBefore >= 4 || call.name == "ping" || network.percent(50))
        return mishap;
    return network.percent(60) ? Mishap::hold() : mishap.held();
}

/// The held answer that comes so many in turn when they are put in the order of what they ask.
int BadDay::heldInTurn(int turn)
{
    const QList<sim::Call> held = server().heldCalls();
    QList<int> order(held.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, {}, [&](int index) { return identityOf(held[index]); });
    return order.at(turn);
}

void BadDay::step()
{
    const int held = m_heldBefore = server().heldCount();
    m_screenBefore = auditor->screen();
    if (held > 0 && m_user.percent(isBusy() ? 50 : 12)) {
        server().releaseAt(heldInTurn(m_user.below(held)));
        settle();
    } else if (m_user.percent(4)) {
        wait(m_user.percent(isBusy() ? 50 : 5) ? 30s : 3s);
    } else if (m_user.percent(1)) {
        changeTheHotel();
    } else if (m_user.percent(4)) {
        back();
    } else if (shows("popUp") || isBusy()) { // NOLINT(bugprone-branch-clone): it rolls no dice of its own
        touchSomething();
    } else if (auditor->screen() == "LoginScreen" && m_user.percent(70)) {
        logInAsSomebody();
    } else if (shows("keyboard")) {
        const auto room = m_user.oneOf<QString>({"101", "101", "101", "102", "102", "103", "106", "108"});
        if (text("btnSearch") != "拨号或搜索房号")
            return back();
        auditor->userPicksRoom(room);
        dial(room);
        if (!shows("popUp") && !texts("results").isEmpty())
            tap("results/" + texts("results").first());
    } else {
        touchSomething();
    }
}

void BadDay::changeTheHotel()
{
    server().clearJournal();
    for (const char* context : {"kesp", "kesp1"}) {
        server().execute("update rental set sta = 'I'", context);
        server().execute("update rooms set room_sta = 'D' where rmno in ('101', '102')", context);
        server().execute("update room_check set sta = '9' where id < (select max(id) - 6 from room_check)",
                         context);
        server().sendMessage(m_user.oneOf<QString>({"CI", "CO", "CO2", "QR", "MB"}),
                             m_user.oneOf<QString>({"101", "102"}), "请尽快", context);
    }
    if (m_user.percent(5))
        server().expireSessions();
}

/// The system closed the application since the last shift, or the phone was started again: the hotel's lists
/// load afresh at the first login, and a list that failed to load is not missed all day.
void BadDay::startTheShift()
{
    auditor->checkBooks();
    auditor->userRestartsTheApplication();
    m_screenBefore = "LoginScreen";
    start();
    auditor->readScreen();
}

void BadDay::logInAsSomebody()
{
    const auto account = m_user.oneOf<QString>({"HK1", "HK1", "HK1", "HK3", "HK3", "HK3", "HK2"});
    auditor->userLogsIn(account);
    login(account, m_user.percent(15) ? "btnTrain" : "btnLogin");
}

/// Left to pure chance, the user would hardly ever finish anything.
int BadDay::appealOf(const QQuickItem& control)
{
    static const QHash<QString, int> appeal{
        {"btnOK", 30},   {"btnAddPay", 14}, {"roomStaPick", 40},   {"btnReturn", 12}, {"确定", 12},
        {"迷你吧", 10},  {"物品租赁", 10},  {"showHome", 8},       {"btnBack", 2},    {"btnLogin", 0},
        {"btnTrain", 0}, {"btnSearch", 1},  {"btnSwitchHotel", 20}};
    return appeal.value(control.objectName(), appeal.value(control.property("text").toString(), 3));
}

void BadDay::touchSomething()
{
    QList<QQuickItem*> targets;
    for (QQuickItem* control : scene::items(&item(shows("popUp") ? "popUp" : "rootView"))) {
        const bool takesTouches =
            control->inherits("QQuickAbstractButton") || control->inherits("QQuickTextField")
            || control->inherits("QQuickTextArea") || control->objectName() == "infoSheet";
        if (takesTouches && !scene::shownRect(control).isEmpty())
            targets.append(QList<QQuickItem*>(appealOf(*control), control));
    }
    if (targets.isEmpty())
        return back();

    const QQuickItem* target = m_user.oneOf(targets);
    const QPointF at = scene::shownRect(target).center();
    if (target->objectName() == "infoSheet" || m_user.percent(1))
        return dragBetween(at, at + m_user.oneOf<QPointF>({{0, -120}, {0, 420}, {-300, 0}}));
    for (int taps = m_user.percent(12) ? 2 : 1; taps > 0; --taps) {
        press(at);
        release(at);
        auditor->readScreen();
    }
    settle();
}

TEST_F(BadDay, NothingBreaksAndNobodyIsChargedAmiss)
{
    const int steps = setting("TAVLO_WALK_STEPS", 2500);
    // Printed first, since a crash would print nothing.
    std::printf("walking %d steps with TAVLO_WALK_SEED=%d\n", steps, seed);
    std::fflush(stdout);

    QMap<QString, int> firstSeenAt;
    for (int number = 1; number <= steps; ++number) {
        if (number % stepsPerShift == 0)
            startTheShift();
        step();
        auditor->checkBooks();
        auditor->readScreen();
        for (const QString& screen : auditor->screensSeen) {
            if (!firstSeenAt.contains(screen))
                firstSeenAt.insert(screen, number);
        }
        EXPECT_TRUE(!isBusy() || HttpCall::underWay() > 0) << "busy with nothing";
        if (HasFailure()) {
            screenshot("bad-day");
            FAIL() << "at step " << number << " of seed " << seed << ", on "
                   << testing::PrintToString(texts());
        }
    }

    std::printf("%d articles posted; writes: %s\nscreens first seen at steps: %s\n", auditor->postedArticles,
                testing::PrintToString(auditor->writes.toStdMap()).c_str(),
                testing::PrintToString(firstSeenAt.toStdMap()).c_str());
    // Chance decides what a shift reaches, and each shift gives it another chance. Of all the walks that we
    // ran, each had been home, in a room and at its minibar within its first shift (two are allowed here),
    // had posted at least once in every 2,000 steps, and had seen every screen within 10,000.
    const QStringList seen = firstSeenAt.keys();
    if (steps >= 2 * stepsPerShift) {
        EXPECT_THAT(seen,
                    testing::IsSupersetOf({"LoginScreen", "HomeView", "RoomScreen", "PayGoodsListScreen"}));
    }
    EXPECT_GE(auditor->postedArticles, steps / 2'000);
    if (steps >= 10'000) {
        EXPECT_THAT(seen,
                    testing::IsSupersetOf({"LoginScreen", "HotelListScreen", "HomeView", "MessageView",
                                           "ContactsView", "ContactsDetailView", "MoreView",
                                           "RoomsListScreen", "RoomScreen", "InfoView", "RoomRepairScreen",
                                           "RoomTemporaryScreen", "DeviceRepairScreen", "PayGoodsListScreen",
                                           "PayItemListScreen", "AccountQueryView", "RentalListView"}));
    }
}

} // namespace
