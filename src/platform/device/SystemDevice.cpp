/*
 * Answers the application's questions about the system through Qt and passes sounds, links and the
 * exit on to it. The storage folder is settled first, because the name of the secret is built from
 * it.
 */
#include "SystemDevice.h"

#include "SoundPlayer.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QPluginLoader>
#include <QStandardPaths>

#ifdef TAVLO_STATIC_SOUND
Q_IMPORT_PLUGIN(EffectSoundPlayer)
#endif

namespace {

/// The player beside the application, or the one built into it where a phone takes no plugins along.
SoundPlayer* loadSoundPlayer()
{
    // A player that is linked in wins, and then no plugin file is looked for.
    for (QObject* plugin : QPluginLoader::staticInstances()) {
        if (auto* player = qobject_cast<SoundPlayer*>(plugin))
            return player;
    }
    // The name has no suffix, as QPluginLoader tries those of the platform. The plugin stays
    // loaded after the loader is gone, so the returned pointer remains valid.
    QPluginLoader loader(QCoreApplication::applicationDirPath() + "/tavlo_sound");
    auto* player = qobject_cast<SoundPlayer*>(loader.instance());
    if (!player)
        qWarning().noquote() << "No chime can be played:" << loader.errorString();
    return player;
}

} // namespace

// The folder "/tmp/a" gives the key "password@/tmp/a", and an empty one plain "password".
// m_storageFolder must stay declared before m_secretStore, whose key reads it.
SystemDevice::SystemDevice(const QString& storageFolder)
    : m_storageFolder(storageFolder.isEmpty()
                          ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                          : QDir(storageFolder).absolutePath())
    , m_secretStore("com.velmora.room", storageFolder.isEmpty() ? "password" : "password@" + m_storageFolder)
{}

QString SystemDevice::userFolder() const
{
    return QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
}

QString SystemDevice::operatingSystem() const
{
    return QSysInfo::productType() == "ios" ? "iPhone OS " + QSysInfo::productVersion()
                                            : QSysInfo::prettyProductName();
}

void SystemDevice::playSound(const QString& asset)
{
    // Qt Multimedia and the sound server's client are not loaded until there is something to play.
    static SoundPlayer* const player = loadSoundPlayer();
    if (!player) {
        // Queued, so that soundEnded comes only after playSound has returned.
        QMetaObject::invokeMethod(
            this, [this] { emit soundEnded(false); }, Qt::QueuedConnection);
        return;
    }
    player->play(QUrl("qrc:/" + asset), this,
                 [this](bool playedToItsEnd) { emit soundEnded(playedToItsEnd); });
}

void SystemDevice::openUrl(const QUrl& url)
{
    QDesktopServices::openUrl(url);
}

void SystemDevice::exit()
{
    // This only asks the event loop to stop, so the code after the call still runs.
    QCoreApplication::exit();
}
