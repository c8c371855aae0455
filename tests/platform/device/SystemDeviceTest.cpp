/*
 * Runs the real device against real services, a keyring daemon on a private message bus and a
 * sound server, and the real clock against real time. The fixture points the whole process at a
 * temporary home before a test makes its device, so that keyring and loudspeaker are there only if
 * the test starts them. The device answers through callbacks and signals; the helpers wait for
 * these and hand them back as plain values.
 */
#include "platform/device/SystemDevice.h"

#include "platform/device/Clock.h"
#include "support/Printers.h"
#include "support/SoundServer.h"
#include "support/Waiting.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDirIterator>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Dialler : public QObject {
    Q_OBJECT

public:
    // QDesktopServices finds this by its name through the meta-object, so it must stay invokable
    // and take a single QUrl.
    Q_INVOKABLE void dial(const QUrl& url) { dialled = url; }

    QUrl dialled;
};

/// The real device in a home of its own, cut off from the desktop of whoever runs the tests.
class RealDevice : public testing::Test {
protected:
    RealDevice()
    {
        for (const char* name : {"HOME", "XDG_RUNTIME_DIR", "XDG_DATA_HOME", "XDG_CONFIG_HOME"})
            qputenv(name, home.path().toUtf8());
        for (const char* name :
             {"DISPLAY", "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "GNOME_KEYRING_CONTROL", "PULSE_SERVER"})
            qunsetenv(name);
        // Nothing listens at this address until startKeyring() runs. A device made without it
        // therefore finds no bus at all, rather than the one of the desktop.
        qputenv("DBUS_SESSION_BUS_ADDRESS", m_busAddress.toUtf8());
    }

    ~RealDevice() override
    {
        // The keyring goes first, being a client of the bus. For a process that was never started
        // both calls return at once.
        for (QProcess* daemon : {&m_keyring, &m_bus}) {
            daemon->terminate();
            daemon->waitForFinished();
        }
    }

    // The order matters: the bus prints its address when it can be reached, and only then may the
    // keyring look for it. A failed assertion leaves just this function, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    void startKeyring()
    {
        m_bus.start("dbus-daemon", {"--session", "--print-address", "--address=" + m_busAddress});
        ASSERT_TRUE(m_bus.waitForReadyRead()) << "no dbus-daemon";
        m_keyring.start("gnome-keyring-daemon", {"--foreground", "--unlock", "--components=secrets"});
        ASSERT_TRUE(m_keyring.waitForStarted()) << "no gnome-keyring-daemon";
        m_keyring.write("the keyring's own password");
        // The daemon reads the password up to the end of its input, so it would go on waiting if
        // the channel stayed open.
        m_keyring.closeWriteChannel();
        // A started process need not be ready to serve, so the bus is asked again and again until
        // the name has an owner.
        ASSERT_TRUE(waitUntil([] {
            QProcess ask;
            ask.startCommand("dbus-send --print-reply --dest=org.freedesktop.DBus / "
                             "org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets");
            return ask.waitForFinished() && ask.readAll().contains("true");
        }));
    }

    static Text read(Device& device)
    {
        std::optional<Text> answer;
        device.secretStore().read([&](const Text& secret) { answer = secret; });
        waitUntil([&] { return answer.has_value(); });
        // Throws if the wait ran out, so that a missing answer cannot pass for an empty secret.
        return answer.value();
    }

    static bool write(Device& device, const QString& secret)
    {
        // Keeps "not stored" apart from "not answered yet".
        std::optional<bool> answer;
        device.secretStore().write(secret, [&](bool stored) { answer = stored; });
        waitUntil([&] { return answer.has_value(); });
        return answer.value();
    }

    // Compares raw bytes, in hidden files and folders too, and so finds a secret only where it
    // lies in plain text.
    bool isInAFile(const QByteArray& secret) const
    {
        for (QDirIterator files(home.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
             files.hasNext();) {
            QFile file(files.next());
            if (file.open(QIODevice::ReadOnly) && file.readAll().contains(secret))
                return true;
        }
        return false;
    }

    // Must stay above the members below: the bus address is built from its path, and the folder
    // may go only after both processes.
    QTemporaryDir home;

private:
    QString m_busAddress = "unix:path=" + home.filePath("bus");
    QProcess m_bus;
    QProcess m_keyring;
};

/// What is logged while it lives, which no test fails on.
class Log {
public:
    // The handler is already installed when this body runs, since members are initialised first.
    Log() { lines.clear(); }
    ~Log() { qInstallMessageHandler(m_before); }

    // Static because a message handler is a plain function pointer, so the lambda below can
    // capture nothing.
    static inline QStringList lines;

private:
    // Installing a handler returns the one it replaces, which the destructor puts back.
    QtMessageHandler m_before = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& line) { lines.append(line); });
};

/// Plays the assets at once, and tells how each ended and whether anything it played with was left behind.
std::pair<QList<bool>, QObjectList> play(const QStringList& assets)
{
    SystemDevice device;
    // Listens before the first sound starts, so that an end reported at once is counted too.
    QSignalSpy spy(&device, &SystemDevice::soundEnded);
    for (const QString& asset : assets)
        device.playSound(asset);
    waitUntil([&] { return spy.size() == assets.size(); });
    QList<bool> ended;
    for (const QVariantList& arguments : spy)
        ended.append(arguments.at(0).toBool());
    // Objects given to deleteLater() go only when that event is delivered; after this, a child
    // that remains was really left behind. The pointers returned serve for counting alone, as the
    // device dies with this function.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return {ended, device.children()};
}

} // namespace

TEST_F(RealDevice, KeepsThePasswordInTheKeyring)
{
    ASSERT_NO_FATAL_FAILURE(startKeyring());
    SystemDevice device;
    EXPECT_EQ(read(device), Text());
    EXPECT_TRUE(write(device, "first"));
    EXPECT_TRUE(write(device, "open sesame 密码"));
    // Looks for the ASCII part alone, which is found however the other characters may be encoded.
    EXPECT_FALSE(isInAFile("sesame"));

    // A second device has nothing in memory, so what it reads must come from the keyring. The one
    // given a folder must not see that password.
    SystemDevice nextRun;
    SystemDevice demo(home.filePath("demo"));
    EXPECT_EQ(read(nextRun), Text("open sesame 密码"));
    EXPECT_EQ(read(demo), Text());

    // Requests that do not wait for one another still take effect in their order.
    device.secretStore().write("third", [](bool) {});
    std::vector<bool> removals;
    device.secretStore().remove([&](bool removed) { removals.push_back(removed); });
    // Reading "third" here would mean that the removal had overtaken the write.
    EXPECT_EQ(read(device), Text());
    // Nothing left to remove is as good as removed.
    device.secretStore().remove([&](bool removed) { removals.push_back(removed); });
    waitUntil([&] { return removals.size() == 2; });
    EXPECT_EQ(removals, (std::vector<bool>{true, true}));
}

TEST_F(RealDevice, RemembersNothingWithoutAKeyring)
{
    // With no keyring the write must report failure, and must not fall back on a file.
    SystemDevice device;
    EXPECT_FALSE(write(device, "open sesame"));
    EXPECT_EQ(read(device), Text());
    EXPECT_FALSE(isInAFile("sesame"));
}

TEST_F(RealDevice, PlaysOverlappingChimesToTheirEnds)
{
    const SoundServer sound(home.path());
    // The same asset twice at once: each playing has to report an end of its own.
    const auto [ended, leftBehind] = play({"assets/sound.mp3", "assets/sound.mp3"});
    EXPECT_THAT(ended, ElementsAre(true, true));
    EXPECT_THAT(leftBehind, IsEmpty()) << "a player was left behind";

    const Log log;
    EXPECT_THAT(play({"assets/none.wav"}).first, ElementsAre(false));
    EXPECT_THAT(Log::lines, Contains("No chime can be played: qrc:/assets/none.wav cannot be read"));
}

TEST_F(RealDevice, SaysSoWhenThereIsNoLoudspeaker)
{
    const Log log;
    // The asset is the one that plays in the test above, so only the missing sound server can make
    // it fail.
    const auto [ended, leftBehind] = play({"assets/sound.mp3"});
    EXPECT_THAT(ended, ElementsAre(false));
    EXPECT_THAT(leftBehind, IsEmpty());
    EXPECT_THAT(Log::lines, Contains("No chime can be played: there is no loudspeaker"));
}

TEST_F(RealDevice, HandsAnAddressToWhoeverHandlesItsScheme)
{
    Dialler dialler;
    QDesktopServices::setUrlHandler("tel", &dialler, "dial");
    // The encoded # has to arrive as %23. Decoded, it would end the number and begin a fragment.
    SystemDevice().openUrl(QUrl("tel:+8657188%23"));
    // The registration is global and would outlive the dialler it points to.
    QDesktopServices::unsetUrlHandler("tel");
    EXPECT_EQ(dialler.dialled.toEncoded(), "tel:+8657188%23");
}

TEST_F(RealDevice, ExitEndsTheEventLoop)
{
    SystemDevice device;
    // Fires once exec() is running, as leaving a loop that has not begun would have no effect.
    QTimer::singleShot(0, &device, [&] { device.exit(); });
    // Turns an exit() that does nothing into a failure with code 1 instead of a test that hangs.
    QTimer::singleShot(20s, &device, [] { QCoreApplication::exit(1); });
    EXPECT_EQ(QCoreApplication::exec(), 0);
}

TEST(RealClock, RunsActionsInOrderNeverEarlyAndNotForAnOwnerThatIsGone)
{
    SystemClock clock;
    EXPECT_LT(std::abs(clock.now().secsTo(QDateTime::currentDateTimeUtc())), 60);

    QObject owner;
    QStringList ran;
    const Clock::Duration start = clock.elapsed();
    clock.after(40ms, &owner, [&] { ran.append("late"); });
    // Asked for second but due first: actions run by due time, and even an overdue one not before
    // after() has returned.
    clock.after(-5ms, &owner, [&] { ran.append("overdue"); });
    // This owner is destroyed at the end of the statement. The wait for "late" gives its action
    // ample time to show up wrongly.
    clock.after(0ms, std::make_unique<QObject>().get(), [&] { ran.append("orphan"); });
    EXPECT_TRUE(ran.isEmpty());

    waitUntil([&] { return ran.contains("late"); });
    EXPECT_GE(clock.elapsed() - start, 39ms);
    EXPECT_THAT(ran, ElementsAre("overdue", "late"));
    EXPECT_TRUE(owner.children().isEmpty()) << "a spent timer was left behind";
}

TEST(RealClock, ATimerForgetsItsEarlierStartAndCanStopItself)
{
    const SystemClock clock;
    Timer timer;
    Timer end;
    QStringList ran;
    timer.start(1ms, [&] { ran.append("forgotten"); });
    // Starting again replaces the 1 ms start above, whose action must then never run.
    timer.startRepeating(2ms, [&] {
        ran.append("tick");
        if (ran.size() == 3) {
            timer.stop();
            // Waits ten periods of the stopped timer, so that a tick too many would land before
            // "end".
            end.start(20ms, [&] { ran.append("end"); });
        }
    });
    waitUntil([&] { return ran.contains("end"); });
    EXPECT_THAT(ran, ElementsAre("tick", "tick", "tick", "end"));
}

#include "SystemDeviceTest.moc"
