#include "SystemDevice.h"

#include <QAudioOutput>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QMediaPlayer>
#include <QStandardPaths>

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
    // The media backend is large and slow to start, so it is not touched until there is something to play.
    auto* player = new QMediaPlayer(this);
    player->setAudioOutput(new QAudioOutput(player));
    const auto end = [this, player](bool playedToItsEnd) {
        player->disconnect(this);
        player->deleteLater();
        emit soundEnded(playedToItsEnd);
    };
    connect(player, &QMediaPlayer::errorOccurred, this, [end] { end(false); });
    connect(player, &QMediaPlayer::mediaStatusChanged, this, [end](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia || status == QMediaPlayer::InvalidMedia)
            end(status == QMediaPlayer::EndOfMedia);
    });
    player->setSource(QUrl("qrc:/" + asset));
    player->play();
}

void SystemDevice::openUrl(const QUrl& url)
{
    QDesktopServices::openUrl(url);
}

void SystemDevice::exit()
{
    QCoreApplication::exit();
}
