/*
 * Takes the login screen from registering a hotel to logging in, including the choice of line, the
 * stored password and the back key. A registration code adds a hotel with its lines, measuring
 * finds the fastest, and a login uses that line and may try another when it fails. login() types
 * and presses as a user does. Calling start() again stands for a restart of the app, which shows
 * what was kept in the local store and in the device's secret store.
 */
#include "support/AppTest.h"

#include "business/ServiceLocator.h"
#include "mediators/login/LoginScreenMediator.h"
#include "util/EncodeAndDecode.h"

#include <QFileInfo>
#include <QTextCodec>

namespace {

class Login : public AppTest {
protected:
    static QString codeOf(const QString& text)
    {
        // A registration text is encoded from its GB2312 bytes. It has five fields divided by
        // upright bars, the last being the lines.
        return EncodeAndDecode::encodeByte(QTextCodec::codecForName("GB2312")->fromUnicode(text));
    }

    void registerAndChoose(const QString& code, const QString& name)
    {
        // The list shown for registering also serves for choosing: tapping the new entry makes it
        // the current hotel.
        tap("btnRegisterHotel");
        type("txtKey", code);
        tap("btnRegist");
        tap("list/" + name);
    }

    QString password() const { return item("txtPassword").property("text").toString(); }
};

TEST_F(Login, RegistersAHotelMeasuresItsLineAndLogsIn)
{
    start();
    EXPECT_EQ(text("lbltitle"), "请选择酒店");
    screenshot("login-first");
    // Without a hotel the login does nothing and says nothing.
    login();
    EXPECT_THAT(alerts(), IsEmpty());
    EXPECT_TRUE(shows("LoginScreen"));

    registerAndChoose(server().registrationCode(), "湖畔酒店");
    EXPECT_EQ(text("lbltitle"), "湖畔酒店");
    // One measurement sends up to five probes. Here answers take no time, so none ends it early.
    EXPECT_THAT(server().calls("TestServlet"), SizeIs(5));

    login("hk1");
    EXPECT_TRUE(shows("HomeView"));
    EXPECT_FALSE(isBusy());
    // The user name is typed in small letters and sent in capitals.
    EXPECT_THAT(sent("loginCenter"), ElementsAre(ElementsAre("HK1", "H001", "LOGIN_TYPE_HOTEL")));
}

TEST_F(Login, RefusesWhatIsNoRegistrationCode)
{
    start();
    tap("btnSwitchHotel");
    screenshot("hotels-empty");
    // Four and six fields are refused because there must be five. The last case has five, but the
    // byte b0 followed by a space is no GB2312 character; it is refused too and, unlike the
    // others, clears the field.
    const struct {
        QString typed;
        bool staysInField;
    } cases[]{{"不是注册码", true},
              {codeOf("H1|甲|浙江|杭州"), true},
              {codeOf("H1|甲|浙江|杭州|a|b"), true},
              {EncodeAndDecode::encodeByte("H1|\xb0 |a|b|c"), false}};
    for (const auto& [typed, staysInField] : cases) {
        type("txtKey", typed);
        tap("btnRegist");
        EXPECT_EQ(answer(), "错误: 请输入正确的注册号");
        EXPECT_EQ(text("txtKey"), staysInField ? typed : "");
    }
    EXPECT_THAT(beans().soController.getHotels(), IsEmpty());
}

TEST_F(Login, ListsEachHotelOnceWithTheNewestFirst)
{
    start();
    tap("btnSwitchHotel");
    // A is registered again at the end: it moves to the front under its new name instead of being
    // listed twice.
    for (const char* hotel : {"A|旧名|||a", "B|西湖宾馆|||b", "|无代码|||c", "A|新名|||a"}) {
        type("txtKey", codeOf(hotel));
        tap("btnRegist");
    }
    EXPECT_THAT(texts("list"), ElementsAre("新名", "无代码", "西湖宾馆"));
    screenshot("hotels");

    // A hotel without a code is listed but cannot be chosen, so the list stays open.
    tap("无代码");
    EXPECT_TRUE(shows("HotelListScreen"));
    back();
    EXPECT_EQ(text("lbltitle"), "请选择酒店");
}

TEST_F(Login, SaysWhyALoginFailed)
{
    const struct {
        const char* operation;
        Mishap mishap;
        const char* alert;
    } cases[]{
        {"loginCenter", Mishap::answer("faultCode=500;"), "失败: 用户名或密码错误！"},
        {"loginCenter", Mishap::answer(";"), "失败: 登录失败"},
        {"loginCenter", Mishap::dropBefore(), "失败: 登录失败，服务器地址可能不正确"},
        {"loginAppById", Mishap::fault("工作站已停用"), "失败: 工作站已停用"},
        {"loginAppById", Mishap::answer({}), "失败: 没有获得任何消息"},
        {"loginAppById", Mishap::garble(), "no alert"},
    };
    for (const auto& [operation, mishap, alert] : cases) {
        server().on(operation, mishap);
        login();
        EXPECT_EQ(answer(), alert);
        EXPECT_FALSE(isBusy());
        EXPECT_EQ(text("txtUsername"), "HK1");
        EXPECT_TRUE(ServiceLocator::getInstance().session_invalid);
    }

    server().on("loginAppById", Mishap::fault());
    login();
    // The fault has no text of its own. The alert must still say something after its title, and
    // something other than the general message.
    EXPECT_THAT(answer(), testing::AllOf(Not("失败: "), Not("失败: 登录失败"), Holds("失败: ")));
}

TEST_F(Login, TriesTheFastestOtherLineOncePerPress)
{
    sim::HotelServer& other = addServer({});
    start();
    registerAndChoose(codeOf("H001|湖畔酒店|||" + server().line() + ',' + other.line()), "湖畔酒店");

    server().on("loginCenter", Mishap::dropBefore().always());
    login();
    // Both lines measure equally fast, so the first in the list wins again and gets the second
    // try. When that fails too, the press is over.
    EXPECT_THAT(server().calls("loginCenter"), SizeIs(2));
    // The newest alert is answered first, so the final failure comes before the notice about
    // trying other lines.
    EXPECT_EQ(answer(), "失败: 登录失败，服务器地址可能不正确");
    EXPECT_EQ(answer(), "失败: 登录失败，服务器地址可能不正确正在尝试其他线路连接...");

    // With its measurement failing, the first line drops out and the other one becomes the
    // fastest.
    server().on("TestServlet", Mishap::fault().always());
    login("HK1", "btnTrain");
    answer();
    EXPECT_TRUE(shows("HomeView"));
    EXPECT_EQ(other.calls("loginAppById").at(0).context, "kesp1");
    EXPECT_EQ(beans().soController.getHotelFastUrl("H001"), other.line());
}

TEST_F(Login, AHotelRegisteredAgainForgetsAFastestLineThatItNoLongerHas)
{
    sim::HotelServer& other = addServer({});
    const auto registerAgain = [this](const QString& lines) {
        tap("btnRegisterHotel");
        type("txtKey", codeOf("H001|湖畔酒店|||" + lines));
        tap("btnRegist");
        back();
    };
    start();
    registerAndChoose(codeOf("H001|湖畔酒店|||" + server().line()), "湖畔酒店");
    login();
    logout();
    ASSERT_EQ(beans().soController.getHotelFastUrl("H001"), server().line());

    // The stored fastest line is no longer in the list, so the next login must go to the new line.
    registerAgain(other.line());
    server().on("loginCenter", Mishap::dropBefore().always()); // the line that the hotel gave up
    login();
    EXPECT_THAT(alerts(), IsEmpty());
    EXPECT_TRUE(shows("HomeView"));
    EXPECT_THAT(other.calls("loginCenter"), SizeIs(1));
    logout();

    other.clearJournal();
    registerAgain(server().line() + ',' + other.line());
    EXPECT_THAT(other.calls("TestServlet"), IsEmpty()); // it still has its fastest line
    EXPECT_EQ(beans().soController.getHotelFastUrl("H001"), other.line());
}

TEST_F(Login, RetriesOnlyOverALineOfFiveKilobytesASecond)
{
    sim::HotelServer& second = addServer({});
    sim::HotelServer& third = addServer({});
    start();
    registerAndChoose(
        codeOf("H001|湖畔酒店|||" + QStringList{server().line(), second.line(), third.line()}.join(',')),
        "湖畔酒店");
    ASSERT_EQ(beans().soController.getHotelFastUrl("H001"), server().line()); // at once, all are equally fast

    server().on("loginCenter", Mishap::dropBefore().always());
    second.on("loginCenter", Mishap::dropBefore());
    // Set only now, because registering has already measured the lines and would have hung on held
    // probes.
    for (sim::HotelServer* line : {&server(), &second, &third})
        line->on("TestServlet", Mishap::hold().always());
    // Each probe of a line answers after its time; a line is done once an answer takes a second or more.
    const auto measure = [this](sim::HotelServer& line,
                                std::initializer_list<std::chrono::milliseconds> answers) {
        for (const auto after : answers) {
            // Lines are measured one after another and probe by probe, so exactly one answer is
            // waiting each time.
            ASSERT_EQ(line.heldCount(), 1);
            clock.advance(after);
            line.release();
            settle();
        }
    };

    login();
    measure(server(), {1000ms});
    // At 4 kilobytes a second, 250 ms carry one kilobyte and 2500 ms carry ten.
    measure(second, {250ms, 2500ms}); // 4 kilobytes a second
    measure(third, {1000ms});
    EXPECT_THAT(alerts(), ElementsAre("失败: 登录失败，服务器地址可能不正确正在尝试其他线路连接...",
                                      "失败: 登录失败，服务器地址可能不正确"));
    EXPECT_FALSE(isBusy());
    // The second line is remembered as the fastest but is too slow for a retry, so it got no login
    // call in this press.
    EXPECT_EQ(beans().soController.getHotelFastUrl("H001"), second.line());
    EXPECT_THAT(second.calls("loginCenter"), IsEmpty());
    answer();
    answer();

    // This press starts on the second line, which drops its one call. The third then reaches 5
    // kilobytes a second, just enough for a retry, and the login succeeds there.
    login();
    measure(server(), {1000ms});
    measure(second, {1000ms});
    measure(third, {200ms, 2000ms}); // 5 kilobytes a second
    answer();
    EXPECT_TRUE(shows("HomeView"));
    EXPECT_THAT(second.calls("loginCenter"), SizeIs(1));
    EXPECT_THAT(third.calls("loginCenter"), SizeIs(1));
    EXPECT_EQ(beans().soController.getHotelFastUrl("H001"), third.line());
}

TEST_F(Login, TrainsInTheTrainingHotelWhateverTheHotelsContext)
{
    options.context = "razaduvu";
    rememberHotel();
    start();
    EXPECT_THAT(server().calls("TestServlet"), IsEmpty()); // its fastest line is known

    login("HK1", "btnTrain");
    EXPECT_TRUE(shows("HomeView"));
    logout();
    login();
    EXPECT_TRUE(shows("HomeView"));
    const auto loginCalls = server().calls("loginCenter");
    ASSERT_THAT(loginCalls, SizeIs(2));
    // Training goes to its own context on the same server; the real login after it must be back in
    // the hotel's.
    EXPECT_EQ(loginCalls[0].context, "kesp1");
    EXPECT_EQ(loginCalls[1].context, "razaduvu");

    logout();
    tap("btnSwitchHotel");
    tap("list/湖畔酒店");
    // Choosing the hotel again measures it in its own context, not in the one used for training.
    EXPECT_THAT(server().calls("TestServlet"), Contains(testing::Field(&sim::Call::context, "razaduvu")));
}

TEST_F(Login, RemembersThePasswordInTheSecretStoreOnly)
{
    rememberHotel();
    start();
    tap("chkSavePwd");
    login("hk1");
    EXPECT_EQ(device.secret, "123456");
    EXPECT_THAT(beans().soController.loginInfo(), Not(Holds("123456")));

    start();
    EXPECT_EQ(text("txtUsername"), "HK1");
    EXPECT_EQ(password(), "123456");
    screenshot("login");

    // Logging in with the box unticked removes the stored password and also forgets the user name.
    tap("chkSavePwd");
    tap("btnLogin");
    EXPECT_TRUE(device.secret.isNone());
    logout();
    EXPECT_EQ(text("txtUsername") + password(), "");
}

TEST_F(Login, APasswordThatTheKeyringWouldNotGiveUpIsRemovedAtTheNextStart)
{
    rememberHotel();
    start();
    tap("chkSavePwd");
    login("hk1");
    start();
    tap("chkSavePwd");
    // The keyring refuses to remove the password. The login still succeeds, and the removal stays
    // owed.
    device.canRemove = false;
    tap("btnLogin");
    EXPECT_TRUE(shows("HomeView"));
    ASSERT_EQ(device.secret, "123456");

    device.canRemove = true;
    start();
    EXPECT_TRUE(device.secret.isNone());
    // Once the removal has worked it is settled, so a further start does not try again.
    const int removals = device.removals;
    start();
    EXPECT_EQ(device.removals, removals);
}

TEST_F(Login, NeverOffersAPasswordThatWasOnlyTyped)
{
    login();
    logout();
    // The box is ticked only after a login without it. Leaving the screen and coming back fills
    // the fields from what was stored, and no password was.
    tap("chkSavePwd");
    tap("btnSwitchHotel");
    back();
    EXPECT_EQ(password(), "");

    // Without a keyring the user name is still remembered, but the password is not.
    device.hasKeyring = false;
    login();
    logout();
    EXPECT_EQ(text("txtUsername"), "HK1");
    EXPECT_EQ(password(), "");
}

TEST_F(Login, NeverOffersOneAccountsPasswordToAnother)
{
    rememberHotel();
    start();
    tap("chkSavePwd");
    login("HK1");
    logout();
    // HK2 is turned away, but the name stays in the field; HK1's stored password must not appear
    // beside it.
    server().on("loginCenter", Mishap::answer("faultCode=500;"));
    login("HK2");
    answer();
    tap("btnSwitchHotel");
    back();
    EXPECT_EQ(text("txtUsername"), "HK2");
    EXPECT_EQ(password(), "");
}

TEST_F(Login, AHotelWithoutALineSendsThePasswordNowhere)
{
    start();
    // A lone comma as the last field gives no line at all, so the endpoint has no host.
    registerAndChoose(codeOf("H1|无线路|||,"), "无线路");
    login();
    EXPECT_EQ(QUrl(ServiceLocator::getInstance().defaultEndpoint).host(), "");
    EXPECT_EQ(answer(), "失败: 登录失败，服务器地址可能不正确");
}

TEST_F(Login, TheBusyOverlayHoldsTouchesAndKeys)
{
    server().on("loginCenter", Mishap::hold());
    login();
    ASSERT_TRUE(isBusy());
    screenshot("busy");
    EXPECT_EQ(item("quad").property("color"), QColor(0x00D1F0));

    // A tap, the return key and the back key are all tried under the overlay; none may send a
    // second login or open an alert.
    tap("btnLogin");
    pressKey(Qt::Key_Return);
    back();
    EXPECT_THAT(alerts(), IsEmpty());
    EXPECT_THAT(server().calls("loginCenter"), SizeIs(1));

    resize(360, 640);
    EXPECT_EQ(item("quad").property("color"), QColor(0xFF8800));

    // The held answer never comes, and after the wait the login gives up and removes the overlay.
    wait(30s);
    EXPECT_EQ(answer(), "失败: 登录失败，服务器地址可能不正确");
    EXPECT_FALSE(isBusy());
}

TEST_F(Login, TheBackKeyAsksOnceBeforeExiting)
{
    start();
    back();
    // The second key press neither opens another question nor closes the first.
    pressKey(Qt::Key_Escape);
    EXPECT_THAT(alerts(), ElementsAre("提示: 要退出程序吗？"));
    answer("取消");
    EXPECT_FALSE(device.hasExited);
    back();
    screenshot("alert");
    answer();
    EXPECT_TRUE(device.hasExited);
}

TEST_F(Login, TheFocusedFieldStaysAboveTheKeyboard)
{
    start();
    tap("txtPassword");
    resize(480, 480);
    EXPECT_TRUE(shows("txtPassword"));
}

TEST_F(Login, StartsOverADamagedStore)
{
    rememberHotel();
    const QString path = device.storageFolder() + "/mury_m_room.json";
    // Cutting the file to 40 bytes leaves broken JSON. The app starts as if new and keeps the
    // damaged file under another name, still with its 40 bytes.
    ASSERT_TRUE(QFile::resize(path, 40));
    start();
    EXPECT_EQ(text("lbltitle"), "请选择酒店");
    EXPECT_EQ(QFileInfo(path + ".damaged").size(), 40);
}

TEST_F(Login, KeepsTheIdOfASuccessfulJsonReply)
{
    start();
    const LoginScreenMediator& mediator = *LoginScreenMediator::create(nullptr, nullptr);
    // Only a reply with code 0 is kept; a refusal or a page of HTML afterwards must not overwrite
    // the id. It is read back through a new store, which shows that it was written to the folder.
    mediator.uuidReplyHandler(R"({"code": 0, "data": "first"})");
    mediator.uuidReplyHandler(R"({"code": 1, "data": "refused"})");
    mediator.uuidReplyHandler("<html>");
    EXPECT_EQ(LocalStore(device.storageFolder(), "room").value("uuid").toString(), "first");
}

} // namespace
