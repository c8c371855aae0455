#include "support/FormTest.h"

#include "mediators/rooms/RoomScreenMediator.h"
#include "platform/remoting/Fault.h"

namespace {

constexpr auto notSent = "错误: 网络连接失败，操作未提交，请重试";
constexpr auto unknown = "错误: 网络异常，操作结果未知，请刷新后核对";

class WriteOutcome;
struct Write;

void PrintTo(const Write& write, std::ostream* out);

/// A change that a person makes on the server, and the way to it.
struct Write {
    const char* name;
    const char* operation;
    /// What the screen says when the server refuses, and says that it is closing its day.
    const char* refused;
    /// What it says of a refusal that comes without a reason.
    const char* failed;
    std::function<void(WriteOutcome&)> reach;
    std::function<void(WriteOutcome&)> send;
};

void PrintTo(const Write& write, std::ostream* out)
{
    *out << write.name;
}

class WriteOutcome : public FormTest, public testing::WithParamInterface<Write> {
public:
    using FormTest::openForRoom;
    using FormTest::openForRooms;

    void openRental()
    {
        beans().theModel.curRealTimeRoomSta = RealTimeRoomSta::numbered("101");
        openForRooms(MainView::RENTAL, {});
    }

protected:
    void SetUp() override { login(); }

    /// Makes the change, leaves its screen and logs out while the answer is on its way.
    void sendAndLogOut(const Mishap& mishap)
    {
        write.reach(*this);
        server().on(write.operation, mishap);
        write.send(*this);
        if (shows("btnBack"))
            tap("btnBack");
        logout();
    }

    const Write& write = GetParam();
};

/// A tab page is left only for another, and stays on meanwhile.
class LeftWrite : public WriteOutcome {};
class LoggedOutWrite : public WriteOutcome {};

void submitForm(WriteOutcome& test, bool asksFirst)
{
    test.tap("btnOK");
    if (asksFirst)
        test.tap("popUp/确定");
}

/// Changes made on a screen that the person can leave while the change is on its way.
const Write onScreens[]{
    Write{"board", "updateRoomSta", "错误: 夜审中", "错误: 操作失败",
          [](WriteOutcome& test) {
              test.tap("房态图");
              test.tap("room_103");
          },
          [](WriteOutcome& test) {
              test.tap("roomStaPick");
              test.tap("popUp/脏房");
              test.answer();
          }},
    Write{"room", "updateRoomSta", "错误: 夜审中", "错误: 修改房态失败",
          [](WriteOutcome& test) { test.openForRoom("房态修改", "101"); },
          [](WriteOutcome& test) { test.tap("检查房"); }},
    Write{"roomCheck", "updateRoomCheck", "错误: 夜审中", "错误: 操作失败",
          [](WriteOutcome& test) {
              test.tap("tabBar/消息");
              test.tap(test.texts("MessageView").filter("查房:102").value(0));
              test.tap("查毕");
          },
          [](WriteOutcome& test) { test.tap("btnOK"); }},
    Write{"deviceRepair", "saveRepairBase", "错误: 夜审中", "错误: 保存报修失败",
          [](WriteOutcome& test) { test.openForRooms(MainView::DEVICE_REPAIR, {}); },
          [](WriteOutcome& test) { submitForm(test, false); }},
    Write{"roomRepair", "saveRoomStaOS", "错误: 夜审中", "错误: 设置维修房/锁定房失败",
          [](WriteOutcome& test) { test.openForRooms(MainView::ROOM_REPAIR, "103,"); },
          [](WriteOutcome& test) { submitForm(test, true); }},
    Write{"roomTemporary", "saveRoomStaTMP", "错误: 夜审中", "错误: 设置临时态失败",
          [](WriteOutcome& test) { test.openForRooms(MainView::ROOM_TEMPORARY, "103,"); },
          [](WriteOutcome& test) { submitForm(test, true); }},
    Write{"rental", "updateRentalForZiruVer", "失败: 归还失败，请联系前台处理.",
          "失败: 归还失败，请联系前台处理.", [](WriteOutcome& test) { test.openRental(); },
          [](WriteOutcome& test) {
              test.tap("雨伞 × 1  使用中");
              test.tap("btnReturn");
          }},
};

const Write onTabPages[]{
    Write{"description", "updateWorkStationDescript", "错误: 夜审中", "错误: 站点描述修改失败",
          [](WriteOutcome& test) { test.tap("tabBar/设置"); },
          [](WriteOutcome& test) {
              test.type("workStationTxt", test.text("workStationTxt") + "一");
              test.tap("MoreView");
          }},
};

const auto writeName = [](const auto& write) { return std::string(write.param.name); };

INSTANTIATE_TEST_SUITE_P(OnScreens, WriteOutcome, testing::ValuesIn(onScreens), writeName);
INSTANTIATE_TEST_SUITE_P(OnTabPages, WriteOutcome, testing::ValuesIn(onTabPages), writeName);
INSTANTIATE_TEST_SUITE_P(, LeftWrite, testing::ValuesIn(onScreens), writeName);
INSTANTIATE_TEST_SUITE_P(OnScreens, LoggedOutWrite, testing::ValuesIn(onScreens), writeName);
INSTANTIATE_TEST_SUITE_P(OnTabPages, LoggedOutWrite, testing::ValuesIn(onTabPages), writeName);

TEST_P(WriteOutcome, ALostLineSaysWhetherTheChangeWasMade)
{
    write.reach(*this);
    const struct {
        std::optional<Mishap> mishap; // none: the line is closed, and the call never leaves
        const char* told;
    } troubles[]{
        {std::nullopt, notSent},
        {Mishap::dropBefore(), unknown},
        {Mishap::dropAfter(), unknown},
        {Mishap::hold(), unknown},
        {Mishap::garble(), unknown},
        {Mishap::fault("unreachable", Fault::AcknowledgeFailed), unknown},
        // The server heard of the call, whatever the code of its fault says.
        {Mishap::fault("夜审中", Fault::MessageSend), write.refused},
    };
    for (const auto& [mishap, told] : troubles) {
        if (mishap)
            server().on(write.operation, *mishap);
        else
            server().setLineOpen(false);
        settle();
        write.send(*this);
        wait(30s);
        EXPECT_THAT(alerts(), ElementsAre(told));
        EXPECT_FALSE(isBusy());
        screenshot(QString("write-%1").arg(write.name));
        answer();
        server().setLineOpen(true);
        server().release();
        settle();
        EXPECT_THAT(alerts(), IsEmpty()) << "a reply after the deadline reaches nobody";
    }
    EXPECT_THAT(server().calls(write.operation), SizeIs(std::size(troubles) - 1));
}

TEST_P(LeftWrite, AFailureIsToldWhereverThePersonIs)
{
    const struct {
        Mishap mishap;
        const char* told;
        bool answersInTime;
    } mishaps[]{
        {Mishap::fault("夜审中").held(), write.refused, true},
        {Mishap::dropBefore().held(), unknown, true},
        {Mishap::hold(), unknown, false}, // booked, so last
    };
    for (const auto& [mishap, told, answersInTime] : mishaps) {
        write.reach(*this);
        server().on(write.operation, mishap);
        write.send(*this);
        tap("btnBack");
        const QString elsewhere = beans().theModel.curScreen.toScreen.str();
        if (answersInTime)
            server().release();
        wait(30s);
        EXPECT_THAT(alerts(), ElementsAre(told));
        answer();
        EXPECT_EQ(beans().theModel.curScreen.toScreen.str(), elsewhere);
        server().release();
    }
}

TEST_P(LoggedOutWrite, AFailureIsToldOnTheLoginViewOnce)
{
    const struct {
        Mishap mishap;
        const char* told; // none: the change was made, and a success goes without saying
    } mishaps[]{
        {Mishap::fault("夜审中").held(), write.refused},
        {Mishap::dropBefore().held(), unknown},
        {Mishap::fault(LoginConstant::SESSION_INVALID).held(), write.failed},
        {Mishap::hold(), nullptr},
    };
    for (const auto& [mishap, told] : mishaps) {
        sendAndLogOut(mishap);
        server().release();
        wait(30s);
        EXPECT_TRUE(shows("LoginScreen"));
        EXPECT_EQ(alerts(), told ? QStringList{told} : QStringList());
        answer();
        login();
    }
}

TEST_P(LoggedOutWrite, AnAnswerAfterTheNextLoginIsToldThereOnce)
{
    const struct {
        Mishap mishap;
        const char* told;
    } mishaps[]{{Mishap::fault("夜审中").held(), write.refused}, {Mishap::hold(), nullptr}};
    for (const auto& [mishap, told] : mishaps) {
        sendAndLogOut(mishap);
        login(); // as the next person on a shared phone would
        EXPECT_THAT(alerts(), IsEmpty()) << "the login makes nobody's change doubtful";
        server().release();
        settle();
        EXPECT_TRUE(shows("HomeView"));
        EXPECT_EQ(alerts(), told ? QStringList{told} : QStringList());
        answer();
        tap("房态图"); // the new login's session is still its own
        EXPECT_TRUE(shows("RoomsListScreen"));
        back();
    }
}

class Silence : public AppTest {};

TEST_F(Silence, AReadOnAPoorLineStaysSilent)
{
    login();
    server().on("findRealTimeRoomSta", Mishap::dropAfter());
    tap("房态图");
    EXPECT_THAT(alerts(), IsEmpty());
    EXPECT_FALSE(isBusy());
}

TEST_F(Silence, ALostSessionOnlyShowsTheLoginView)
{
    login();
    tap("房态图");
    tap("room_103");
    server().on("updateRoomSta", Mishap::fault(LoginConstant::SESSION_INVALID));
    tap("roomStaPick");
    tap("popUp/脏房");
    answer();
    EXPECT_TRUE(shows("LoginScreen"));
    EXPECT_THAT(alerts(), IsEmpty());
}

class Told : public FormTest {};

TEST_F(Told, AChangeOnItsWayWhenTheSessionIsLostIsToldOnTheLoginView)
{
    login();
    openForRoom("房态修改", "101");
    server().on("updateRoomSta", Mishap::fault("夜审中").held());
    tap("检查房");
    server().expireSessions();
    tap("btnBack");
    tap("房态图"); // its load finds the session gone
    ASSERT_TRUE(shows("LoginScreen"));
    EXPECT_THAT(alerts(), IsEmpty());
    server().release();
    settle();
    EXPECT_THAT(alerts(), ElementsAre("错误: 夜审中"));
}

/// What outlives a screen, a login or the whole application; also run under the sanitizers.
class Lifetime : public FormTest {};

TEST_F(Lifetime, NothingOfAnApplicationThatHasEndedRunsInTheNextOne)
{
    login();
    openForRooms(MainView::ROOM_TEMPORARY, "103,");
    server().on("saveRoomStaTMP", Mishap::fault("夜审中").held());
    submitAndConfirm();
    start(); // the application again in the same process, with the answer still to come
    login();
    server().release();
    settle();
    EXPECT_TRUE(shows("HomeView"));
    EXPECT_THAT(alerts(), IsEmpty());
}

TEST_F(Told, AWriteThatTheGuardRefusesSaysSo)
{
    login();
    tap("tabBar/消息");
    tap(texts("MessageView").filter("查房:102").value(0));
    tap("查毕");
    server().on("updateRoomCheck", Mishap::hold());
    tap("btnOK");
    ASSERT_FALSE(item("btnOK").isEnabled());
    // As a stale binding or a second finger might, past the disabled button.
    RoomScreenMediator::create(nullptr, nullptr)->OKButton_triggeredHander({});
    EXPECT_THAT(alerts(), ElementsAre("错误: 上一操作尚未完成，本次操作未提交"));
    EXPECT_THAT(server().calls("updateRoomCheck"), SizeIs(1));
}

} // namespace
