#pragma once

#include <QProcess>

/// A sound server whose one loudspeaker plays into nothing, so that a sound plays to its end as on a desk
/// with speakers, on a machine that has none.
class SoundServer {
public:
    /// Keeps its socket and its settings in that folder, which must outlive it.
    explicit SoundServer(const QString& folder);
    ~SoundServer();

    /// Where a program finds it, as PULSE_SERVER; one whose XDG_RUNTIME_DIR is the folder finds it there.
    QString address() const { return "unix:" + m_socket; }

private:
    QString m_socket;
    QProcess m_server;
};
