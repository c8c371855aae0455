#pragma once

#include "support/SoundServer.h"

#include <QColor>
#include <QPointF>
#include <QProcess>
#include <QTemporaryDir>

#include <chrono>

/// A sound server of its own, so that a chime plays as on a desk.
class Loudspeaker {
public:
    Loudspeaker();
    ~Loudspeaker();

    QString address() const { return m_server.address(); }
    /// Waits until a sound has played to its end since the last call.
    void waitForSound();

private:
    QTemporaryDir m_folder;
    SoundServer m_server{m_folder.path()};
    QProcess m_events;
};

/// An X server of its own, for programs that must be worked from outside as a person works them.
class Screen {
public:
    Screen();
    ~Screen();

    Loudspeaker loudspeaker;

    /// Draws with the software renderer, as the rest of the bench does, and logs each frame.
    QProcessEnvironment environment() const;
    void xdotool(const QStringList& arguments) const;
    /// What is shown there now, which tells a screen from another.
    QColor colourAt(QPoint at) const;

private:
    QTemporaryDir m_frameFolder;
    QProcess m_server;
    QString m_display;
};

/// An executable of this build on that screen, from its start until it is killed.
class Program {
public:
    Program(const Screen& screen, const QString& name, const QStringList& arguments = {});
    ~Program();

    /// From the start to the first frame.
    double startMilliseconds() const { return m_startMilliseconds; }
    /// Waits until no frame has been drawn for that long, so that whatever was under way has shown.
    void waitUntilStill(std::chrono::milliseconds still = std::chrono::milliseconds(500));
    double residentKilobytes() const;
    void click(QPointF at) const;
    void key(const QString& keys) const;

private:
    /// Whether a frame was drawn before the time ran out.
    bool waitForFrame(int milliseconds);

    const Screen& m_screen;
    QProcess m_process;
    double m_startMilliseconds = 0;
};
