// The executable as it ships: on an X server, drawn by OpenGL, worked by mouse and keyboard.

#include "support/AppTest.h"

#include "support/Waiting.h"

#include <QCoreApplication>
#include <QProcess>

namespace {

// A process that ends with its scope: the destructor asks it to stop and waits, so that a failed
// assertion leaves neither the X server nor the app running.
class Program : public QProcess {
public:
    ~Program() override
    {
        terminate();
        waitForFinished();
    }

    bool hasSaid(const QByteArray& words)
    {
        // Reading empties the channel, so the pieces are gathered and the search runs over all of
        // them. Words split between two reads are still found, and earlier output can be asked for
        // again.
        output += readAll();
        return output.contains(words);
    }

    QByteArray output;
};

class RealWindow : public AppTest {
protected:
    void SetUp() override
    {
        // With -displayfd 1 the server picks a free display and writes its number and a newline to
        // standard output once it is ready. An output of "99\n" therefore becomes the DISPLAY
        // ":99" below.
        m_xServer.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1024x1024x24", "-nolisten", "tcp"});
        ASSERT_TRUE(waitUntil([this] { return m_xServer.hasSaid("\n"); }));
        environment.insert("DISPLAY", ':' + QString(m_xServer.output).trimmed());
        environment.insert("QT_QPA_PLATFORM", "xcb");
        // The environment is a copy of the test's own, where this variable may choose another
        // renderer than OpenGL.
        environment.remove("QT_QUICK_BACKEND");
        // These categories print the backend and the rendered frames, the words by which the test
        // knows that the window is up.
        environment.insert("QT_LOGGING_RULES",
                           "qt.scenegraph.general=true;qt.scenegraph.time.renderloop=true");
        environment.insert("QT_FORCE_STDERR_LOGGING", "1");
        environment.insert("DBUS_SESSION_BUS_ADDRESS",
                           "disabled:");                      // keeps it out of the developer's keyring
        environment.insert("ASAN_OPTIONS", "detect_leaks=0"); // the graphics driver's are not ours
    }

    void xdotool(const QString& commands)
    {
        Program tool;
        tool.setProcessEnvironment(environment);
        // Commands are split at blanks, so no single argument may contain one.
        tool.start("xdotool", commands.split(' '));
        waitUntil([&] { return tool.state() == QProcess::NotRunning; });
        EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().constData();
    }

    void click(QPointF at)
    {
        // The search waits until the window is there, and %@ hands the windows found to the next
        // commands. QString::arg fills %1 and %2 and leaves %@ alone.
        xdotool(QString("search --sync --onlyvisible --name ^Tavlo$ windowfocus --sync %@ mousemove --window "
                        "%@ %1 %2 click 1 sleep 0.2")
                    .arg(qRound(at.x()))
                    .arg(qRound(at.y())));
    }

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();

private:
    Program m_xServer;
};

TEST_F(RealWindow, LogsInByMouseAndKeyboardAndExitsCleanly)
{
    // The same window, offscreen, tells where things are.
    rememberHotel();
    start();
    // Points are kept by value, so they outlast the offscreen app, which is stopped before the
    // real one starts.
    const QPointF account = centreOf("txtUsername"), password = centreOf("txtPassword"),
                  login = centreOf("btnLogin");
    back();
    const QPointF confirm = centreOf("popUp/确定");
    stop();

    Program room;
    room.setProcessEnvironment(environment);
    // Log lines go to standard error, but hasSaid() reads standard output, so the two are merged.
    room.setProcessChannelMode(QProcess::MergedChannels);
    room.start(QCoreApplication::applicationDirPath() + "/room", {"--data", device.storageFolder()});
    ASSERT_TRUE(waitUntil([&] { return room.hasSaid("frame rendered") || room.hasSaid("Frame rendered"); }))
        << room.output.constData();
    EXPECT_TRUE(room.hasSaid("backend OpenGL")) << room.output.constData();

    click(account);
    xdotool("key h k 1");
    click(password);
    xdotool("key 1 2 3 4 5 6");
    click(login);
    ASSERT_TRUE(waitUntil([this] { return !server().calls("findCodeArticle").isEmpty(); }));
    // Typed in small letters, the user name reaches the server in capitals.
    EXPECT_EQ(server().calls("findCodeArticle").first().user, "HK1");

    xdotool("key Escape sleep 0.5");
    click(confirm);
    // On a slow machine the first click may come before the question takes any.
    for (int clicks = 0; clicks < 30 && room.state() != QProcess::NotRunning; ++clicks)
        xdotool("sleep 0.5 click 1");
    // Exit status and code mean something only once the process has ended, hence the assertion
    // first.
    ASSERT_EQ(room.state(), QProcess::NotRunning);
    EXPECT_EQ(room.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(room.exitCode(), 0);
    // QML warnings name their source file, so a clean run must not mention one.
    EXPECT_FALSE(room.hasSaid(".qml")) << room.output.constData();
}

} // namespace
