#include "MediaSoundPlayer.h"

#include <QAudioOutput>
#include <QMediaPlayer>

void MediaSoundPlayer::play(const QUrl& source, QObject* owner,
                            std::function<void(bool playedToItsEnd)> ended)
{
    auto* player = new QMediaPlayer(owner);
    player->setAudioOutput(new QAudioOutput(player));
    const auto end = [this, player, ended = std::move(ended)](bool playedToItsEnd) {
        player->disconnect(this);
        player->deleteLater();
        ended(playedToItsEnd);
    };
    connect(player, &QMediaPlayer::errorOccurred, this, [end] { end(false); });
    connect(player, &QMediaPlayer::mediaStatusChanged, this, [end](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia || status == QMediaPlayer::InvalidMedia)
            end(status == QMediaPlayer::EndOfMedia);
    });
    player->setSource(source);
    player->play();
}
