/*
 * Runs a pulseaudio process for as long as the object lives; the constructor returns only once the
 * socket is there, and throws when it does not appear.
 */
#include "SoundServer.h"

#include <QDir>
#include <QFile>

SoundServer::SoundServer(const QString& folder)
    : m_socket(QDir(folder).filePath("pulse/native"))
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"HOME", "XDG_RUNTIME_DIR"})
        environment.insert(name, folder);
    m_server.setProcessEnvironment(environment);
    m_server.start("pulseaudio", {"--daemonize=no", "--exit-idle-time=-1", "-n", "-L", "module-null-sink",
                                  "-L", "module-native-protocol-unix"});
    // At most 100 waits of 100 ms, about ten seconds; a server that ends early stops the waiting
    // at the next turn.
    for (int wait = 0; !QFile::exists(m_socket); ++wait) {
        if (wait == 100 || m_server.state() == QProcess::NotRunning)
            throw std::runtime_error("pulseaudio did not start");
        m_server.waitForFinished(100);
    }
}

SoundServer::~SoundServer()
{
    m_server.terminate();
    m_server.waitForFinished();
}
