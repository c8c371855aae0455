/*
 * Runs programs on an X server and a sound server of their own, works them from outside and
 * watches what they do. A Screen passes its display and sound address on through environment(),
 * and a Program starts with those settings. The frames that Qt logs to the program's output give
 * both the start time and the sign of stillness. Input goes through xdotool, which may return
 * before the program has reacted, so wait until it is still before reading a colour or its memory.
 */
#include "Screen.h"

#include "Figures.h"
#include "Stage.h"

#include <QFile>
#include <QtEndian>

Loudspeaker::Loudspeaker()
{
    m_events.start("pactl", {"--server", address(), "subscribe"});
    if (!m_events.waitForStarted())
        throw std::runtime_error("pactl did not start");
}

Loudspeaker::~Loudspeaker()
{
    m_events.terminate();
    m_events.waitForFinished();
}

// Text gathers across reads, since an event line may arrive in pieces. The 20 seconds bound each
// wait for more output, not the whole call, so other events start them anew.
void Loudspeaker::waitForSound()
{
    QByteArray events;
    while (!events.contains("'remove' on sink-input")) {
        if (!m_events.waitForReadyRead(20'000))
            throw std::runtime_error("no sound was played");
        events += m_events.readAll();
    }
}

Screen::Screen()
{
    // With -displayfd 1 the server picks a free display and writes its number to standard output
    // when it is ready: "7\n" becomes the display ":7".
    m_server.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1024x1024x24", "-nolisten", "tcp", "-fbdir",
                            m_frameFolder.path()});
    if (!m_server.waitForReadyRead(10'000))
        throw std::runtime_error("Xvfb did not start");
    m_display = ':' + QString(m_server.readAllStandardOutput()).trimmed();
}

Screen::~Screen()
{
    m_server.terminate();
    m_server.waitForFinished();
}

QProcessEnvironment Screen::environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", m_display);
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert("QT_QUICK_BACKEND", "software");
    // waitForFrame depends on the lines that this rule turns on; the next setting sends them to
    // standard error, which Program merges into the output it reads.
    environment.insert("QT_LOGGING_RULES", "qt.scenegraph.time.renderloop.debug=true");
    environment.insert("QT_FORCE_STDERR_LOGGING", "1");
    environment.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:"); // keeps it out of the developer's keyring
    environment.insert("PULSE_SERVER", loudspeaker.address());
    return environment;
}

void Screen::xdotool(const QStringList& arguments) const
{
    QProcess tool;
    tool.setProcessEnvironment(environment());
    tool.start("xdotool", arguments);
    if (!tool.waitForFinished(20'000) || tool.exitCode() != 0)
        throw std::runtime_error("xdotool failed: " + tool.readAllStandardError().toStdString());
}

QColor Screen::colourAt(QPoint at) const
{
    // The server keeps its screen in that folder as an X window dump: a header of big-endian words, the
    // colour map, then the rows.
    QFile dump(m_frameFolder.filePath("Xvfb_screen0"));
    if (!dump.open(QIODevice::ReadOnly))
        throw std::runtime_error("the screen cannot be read");
    // The fixed part of the header is 25 words of 4 bytes. A window name may follow it, so the
    // seek below goes by the size in word 0.
    const QByteArray header = dump.read(100);
    if (header.size() < 100)
        throw std::runtime_error("the screen is not dumped");
    const auto word = [&header](qsizetype index) {
        return qint64(qFromBigEndian<quint32>(header.constData() + 4 * index));
    };
    const qint64 headerSize = word(0), isBigEndian = word(7), bitsPerPixel = word(11),
                 bytesPerLine = word(12), colours = word(19);
    if (bitsPerPixel != 32)
        throw std::runtime_error("the screen is not in true colour");
    // A colour map entry takes 12 bytes, a pixel 4. For the point (10, 2) and rows of 4096 bytes,
    // the pixel starts 2 * 4096 + 10 * 4 = 8232 bytes after the colour map.
    dump.seek(headerSize + colours * 12 + at.y() * bytesPerLine + qint64(at.x()) * 4);
    const QByteArray pixel = dump.read(4);
    const quint32 value = isBigEndian ? qFromBigEndian<quint32>(pixel.constData())
                                      : qFromLittleEndian<quint32>(pixel.constData());
    return QColor::fromRgb(value & 0xffffff);
}

Program::Program(const Screen& screen, const QString& name, const QStringList& arguments)
    : m_screen(screen)
{
    m_process.setProcessEnvironment(screen.environment());
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    QElapsedTimer timer;
    timer.start();
    m_process.start(sibling(name), arguments);
    // A destructor does not run when its constructor throws, so the process is ended here. The
    // message holds only output that waitForFrame has not yet consumed.
    if (!m_process.waitForStarted() || !waitForFrame(20'000)) {
        m_process.kill();
        m_process.waitForFinished();
        throw std::runtime_error(name.toStdString() + " drew no frame: " + m_process.readAll().toStdString());
    }
    m_startMilliseconds = milliseconds(timer);
}

Program::~Program()
{
    m_process.kill();
    m_process.waitForFinished();
}

// Consumes the log up to one frame per call, taking lines already received before it looks at the
// time. False means that the time ran out or that the program ended.
bool Program::waitForFrame(int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        while (m_process.canReadLine()) {
            if (m_process.readLine().contains("Frame rendered"))
                return true;
        }
        const qint64 left = milliseconds - timer.elapsed();
        if (left <= 0 || m_process.state() != QProcess::Running)
            return false;
        m_process.waitForReadyRead(int(left));
    }
}

// Each frame starts the quiet time anew: with 500 ms, frames at 0, 300 and 700 ms end the wait at
// about 1200 ms.
void Program::waitUntilStill(std::chrono::milliseconds still)
{
    QElapsedTimer timer;
    timer.start();
    while (waitForFrame(int(still.count()))) {
        if (timer.elapsed() > 30'000)
            throw std::runtime_error("the window never stood still");
    }
    // An ended program draws no frames either, and must not pass for a still one.
    if (m_process.state() != QProcess::Running)
        throw std::runtime_error("the program ended");
}

double Program::residentKilobytes() const
{
    // Without the leading colons the name would find this method, which takes no argument.
    return ::residentKilobytes(m_process.processId());
}

void Program::click(QPointF at) const
{
    const QString x = QString::number(qRound(at.x())), y = QString::number(qRound(at.y()));
    const QString pid = QString::number(m_process.processId());
    // One xdotool chain: wait for the visible window of this process with that title, focus it,
    // move to a point relative to it, click, then pause. "%@" stands for the windows found.
    m_screen.xdotool(
        {"search", "--sync", "--onlyvisible", "--all",    "--pid", pid, "--name", "^Tavlo$", "windowfocus",
         "--sync", "%@",     "mousemove",     "--window", "%@",    x,   y,        "click",   "1",
         "sleep",  "0.2"});
}

void Program::key(const QString& keys) const
{
    // Keys are separated by spaces, so "h k 1" is three strokes. They go to whichever window has
    // the focus, so click first.
    m_screen.xdotool(QStringList{"key"} + keys.split(' '));
}
