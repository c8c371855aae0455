/*
 * Runs the application's update from the version check to the saved package. A test publishes a
 * descriptor on the simulated server, offer() lets the updater read it and puts up the tip, and a
 * tap on 更新 starts the download. The updater is shared with the tip and reports through events,
 * which check() clears before each check. The last tests send a package in pieces from a server of
 * their own, to cut it short or delay it.
 */
#include "support/AppTest.h"

#include "events/UpdateEvent.h"
#include "mediators/extras/UpdateTip.h"
#include "platform/device/AppDescriptor.h"
#include "support/Waiting.h"

#include <QDir>
#include <QTcpServer>
#include <QTcpSocket>

namespace {

constexpr auto descriptorPath = "update/app.xml";
// Lies in the descriptor's folder, so a relative address such as room-2.apk leads here.
constexpr auto packagePath = "update/room-2.apk";

class Update : public AppTest {
protected:
    Update()
    {
        AppDescriptor::current().versionNumber = "1.0.0";
        AppDescriptor::current().versionLabel = "V1.0.0";
        start();
        QObject::connect(updater.get(), &Dispatcher::dispatched,
                         [this](const Event& event) { events.append(event.type); });
    }

    void publish(const QString& elements, const QString& version = "1.0.1")
    {
        // One arg() call fills all markers in a single pass, so a percent sign in the elements
        // stays as it is. The elements go in as raw XML, and callers escape them.
        server().serve(descriptorPath, QString(R"(<update xmlns="urn:update"><versionNumber>%1</versionNumber>
                                                  <versionLabel>V%1</versionLabel>%2</update>)")
                                           .arg(version, elements)
                                           .toUtf8());
    }
    /// Gives the events that the check raised.
    QStringList check()
    {
        events.clear();
        updater->checkVersion();
        settle();
        return events;
    }
    void offer(const QString& elements, const QString& version = "1.0.1")
    {
        publish(elements, version);
        check();
        UpdateTip::show(beans(), updater);
        settle();
    }
    void saveEarlierPackage()
    {
        server().serve("earlier.apk", "earlier");
        offer("<url>" + server().line() + "earlier.apk</url>");
        tap("更新");
    }
    QByteArray savedPackage() const
    {
        QFile file(device.userFolder() + "/room.apk");
        // A missing file gives "none", which an empty file does not.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : "none";
    }
    void expectFailure()
    {
        EXPECT_FALSE(shows("UpdateProgress"));
        EXPECT_EQ(answer(), "错误: 下载更新失败");
        EXPECT_FALSE(shows("popUp"));
        EXPECT_EQ(savedPackage(), "earlier");
    }

    std::shared_ptr<UpdateUtil> updater =
        std::make_shared<UpdateUtil>(device, server().line() + descriptorPath);
    QStringList events;
};

/// The simulator answers in one piece; this web server lets a test send a package bit by bit.
class SlowUpdate : public Update {
protected:
    /// Starts a download and sends the first of its bytes.
    QTcpSocket& beginDownload(const QByteArray& headers, const QByteArray& body)
    {
        m_web.listen(QHostAddress::LocalHost);
        offer(QString("<url>http://127.0.0.1:%1/room.apk</url>").arg(m_web.serverPort()));
        isUnderWay = true;
        tap("更新");
        EXPECT_EQ(progress(), 0);
        if (!waitUntil([this] { return m_web.hasPendingConnections(); }))
            throw std::runtime_error("the download did not start");
        // The server owns the socket, so the reference is good as long as m_web lives.
        QTcpSocket& socket = *m_web.nextPendingConnection();
        waitUntil([&socket] { return socket.bytesAvailable() > 0; });
        socket.write("HTTP/1.1 200 OK\r\n" + headers + "\r\n\r\n" + body);
        return socket;
    }
    /// Qt reports progress at most ten times a second and drops the rest, so this sends a byte at a time
    /// until a report is heard.
    void trickle(QTcpSocket& socket)
    {
        events.clear();
        QTimer drip;
        drip.callOnTimeout([&socket] { socket.write("x"); });
        // Twenty bytes a second keep coming past the tenth of a second in which Qt holds back a
        // report.
        drip.start(50ms);
        waitUntil([this] { return !events.isEmpty(); });
    }
    int progress() const { return item("UpdateProgress/progress").property("value").toInt(); }
    // The download hangs on m_web, where the simulator cannot count it. isUnderWay is therefore
    // set before the tap that starts the call.
    int heldCount() const override { return isUnderWay ? 1 : 0; }

    bool isUnderWay = false;

private:
    QTcpServer m_web;
};

TEST_F(Update, VersionsAreComparedComponentByComponent)
{
    // Parts compare as numbers, so 1.0.10 is newer than 1.0.9 though it sorts before it as text. A
    // missing part counts as zero, which makes 1.0 equal to 1.0.0, and blanks around a number are
    // dropped. A version such as 2.0b or beta gives no offer on either side.
    const struct {
        const char* current;
        const char* latest;
        bool available;
    } cases[]{
        {"1.0.0", "1.0.1", true},   {"1.0.1", "1.0.1", false}, {"1.0.9", "1.0.10", true},
        {"1.1.0", "1.0.10", false}, {"1.0.10", "1.1.0", true}, {"1.9.9", "2", true},
        {"1.0", "1.0.0", false},    {"", "0.1", true},         {"1.0.0", "", false},
        {"1.0.0", "2.0b", false},   {"beta", "2.0.0", false},  {"1.0.0", "\n 1.2 ", true},
    };
    std::optional<bool> reported;
    updater->subscribe(UpdateEvent::CHECK_RESULT, updater.get(), [&](const Event& event) {
        reported = dynamic_cast<const UpdateEvent&>(event).available;
    });
    for (const auto& [current, latest, available] : cases) {
        SCOPED_TRACE(std::string(current) + " to " + latest);
        AppDescriptor::current().versionNumber = current;
        publish("", latest);
        EXPECT_THAT(check(), ElementsAre("checkResult"));
        EXPECT_EQ(updater->available, available);
        EXPECT_EQ(reported, available);
    }
}

TEST_F(Update, ThePackageAddressIsReadInTheDescriptorsNamespaceAndFolder)
{
    // Only the first of these addresses counts as url: the second has another namespace and the
    // third sits inside another element.
    publish(R"(<url>room-2.apk</url><url xmlns="urn:other">no.apk</url><old><url>no.apk</url></old>
               <url2>HTTPS://example.test/a.apk</url2>)");
    check();
    EXPECT_EQ(updater->apkURL, server().line() + packagePath);

    updater->airRuntimeInstalled = true;
    check();
    EXPECT_EQ(updater->apkURL, "HTTPS://example.test/a.apk");
}

TEST_F(Update, AFailedCheckKeepsWhatAnEarlierOneFound)
{
    publish("");
    check();
    // The cut-off reply already holds version 0.1 when the error comes, so storing values while
    // reading would show below.
    const std::pair<QByteArray, int> replies[]{
        {"<update/>", 404},          {"", 200},
        {"请先登录", 200},           {"<update><versionNumber>0.1</versionNumber>", 200},
        {"<update/><update/>", 200},
    };
    for (const auto& [body, status] : replies) {
        server().serve(descriptorPath, body, status);
        EXPECT_THAT(check(), ElementsAre("checkFault")) << body.constData();
    }
    // If this reply were read, 0.1 would end the offer, and the expectations below would notice.
    publish("", "0.1");
    server().on(descriptorPath, Mishap::dropBefore().always());
    EXPECT_THAT(check(), ElementsAre("checkFault"));
    EXPECT_TRUE(updater->available);
    EXPECT_EQ(updater->latestVersionNumber, "1.0.1");
}

TEST_F(Update, AnAcceptedOfferReplacesThePackage)
{
    saveEarlierPackage();
    // 20,000,000 bytes, with a zero and a byte above ASCII that handling as text would spoil. The
    // length is given because the literal would otherwise end at the zero.
    const QByteArray package = QByteArray("PK\0\xff", 4).repeated(5'000'000);
    server().serve(packagePath, package);
    server().on(packagePath, Mishap::hold());
    offer("<url>room-2.apk</url><description>修正了&lt;b&gt;房态图</description>");
    EXPECT_THAT(texts("UpdateTip"), ElementsAre("软件更新", "当前版本: V1.0.0", "最新版本: V1.0.1",
                                                "修正了<b>房态图", "更新", "取消"));
    screenshot("update-offer");

    // The download has to hold the updater itself until it ends and then let go, which the last
    // line of the test checks.
    const std::weak_ptr kept = std::exchange(updater, nullptr); // whoever asked need not wait
    doubleTap("更新");
    EXPECT_THAT(texts("popUpLayer"), ElementsAre("下载更新"));
    waitUntil([this] { return server().heldCount() == 1; });
    server().release();
    settle();

    EXPECT_FALSE(shows("popUp"));
    // Compared with == so that a mismatch does not print both packages.
    EXPECT_TRUE(savedPackage() == package);
    EXPECT_EQ(events.last(), "downloadResult");
    EXPECT_THAT(server().calls(packagePath), SizeIs(1));
    EXPECT_THAT(device.urls, IsEmpty());
    EXPECT_TRUE(kept.expired());
}

TEST_F(Update, WithoutANewerVersionThereIsNothingToDownload)
{
    EXPECT_FALSE(updater->download());
    server().serve(packagePath, "package");
    resize(360, 640);
    // Twelve lines are more than the tip can show at 360x640, so the drag has something to scroll.
    offer("<url>room-2.apk</url><description>" + QString("房态图在网络较差时加载得更快了。\n").repeated(12)
              + "</description>",
          "1.0.0");
    screenshot("update-none");
    EXPECT_FALSE(shows("更新"));
    EXPECT_FALSE(updater->download());
    drag("description", {0, -80});
    EXPECT_GT(item("description").property("contentY").toReal(), 0);

    tap("取消");
    EXPECT_FALSE(shows("popUp"));
    EXPECT_THAT(server().calls(packagePath), IsEmpty());
}

TEST_F(Update, AFailedDownloadIsReportedAndLeavesTheEarlierPackage)
{
    saveEarlierPackage();
    server().serve("update/", "a listing of the folder");
    server().serve("update/gone.apk", "not found", 404);
    server().serve("update/part.apk", "half", 206);
    server().serve("update/empty.apk", "");
    server().serve("update/dropped.apk", "package");
    server().on("update/dropped.apk", Mishap::dropAfter().always());
    for (const QString url : {"gone.apk", "part.apk", "empty.apk", "dropped.apk", ""}) {
        SCOPED_TRACE(url.toStdString());
        offer("<url>" + url + "</url>");
        tap("更新");
        expectFailure();
    }
}

TEST_F(Update, APackageThatCannotBeSavedIsAFailure)
{
    // A folder takes the file's place, so the file cannot be opened for writing.
    ASSERT_TRUE(QDir().mkpath(updater->apkFile));
    server().serve(packagePath, "package");
    offer("<url>room-2.apk</url>");
    tap("更新");
    EXPECT_EQ(answer(), "错误: 下载更新失败");
}

TEST_F(Update, AnIPhoneOpensWebPagesOnlyAndKeepsTheOffer)
{
    device.system = "iPhone OS 17.4";
    server().serve(packagePath, "package");
    for (const QString page : {"tel:110", "file:///etc/passwd", "javascript:alert(1)", "example.test", ""}) {
        offer("<url>room-2.apk</url><navigateurl>" + page + "</navigateurl>");
        tap("更新");
        EXPECT_EQ(answer(), "错误: 更新地址无效") << qPrintable(page);
        // The error leaves the tip open, and it has to go before the next offer.
        tap("取消");
    }
    offer("<url>room-2.apk</url><navigateurl>HTTPS://example.test/ios?a=1&amp;b=2</navigateurl>");
    tap("更新");
    // A single entry means that none of the pages refused above was opened. The scheme comes out
    // in small letters and the escaped ampersand as a plain one.
    EXPECT_THAT(device.urls, ElementsAre("https://example.test/ios?a=1&b=2"));
    EXPECT_TRUE(shows("UpdateTip"));
    EXPECT_THAT(server().calls(packagePath), IsEmpty());
}

TEST_F(SlowUpdate, ADownloadThatIsCutShortLeavesTheEarlierPackage)
{
    saveEarlierPackage();
    QTcpSocket& socket = beginDownload("Content-Length: 100000", QByteArray(42'500, 'x'));
    // 42,500 of 100,000 bytes are 42.5 percent, shown as 42, but a throttled report may lag
    // behind. Each trickle adds a few bytes, and 500 more would be needed to reach 43.
    // HasFailure() ends the loop once something has failed.
    while (progress() < 42 && !HasFailure())
        trickle(socket);
    EXPECT_EQ(progress(), 42);
    screenshot("update-progress");

    socket.disconnectFromHost();
    isUnderWay = false;
    settle();
    expectFailure();
}

TEST_F(SlowUpdate, ADownloadMayBeSlowButNotSilent)
{
    saveEarlierPackage();
    // Without a length the body ends where the connection does, so the size stays unknown.
    QTcpSocket& socket = beginDownload("Connection: close", "x");
    // Three pauses of 59 seconds make 177, yet the download lives, because bytes heard in between
    // start the limit afresh. The 60 seconds after the loop pass without a byte and end it.
    for (int i = 0; i < 3; ++i) {
        trickle(socket);
        clock.advance(59s);
        EXPECT_EQ(progress(), 0); // the server has not announced a size
    }
    isUnderWay = false;
    wait(60s);
    expectFailure();
}

} // namespace
