#include "EffectSoundPlayer.h"

#include <QAudioDevice>
#include <QDebug>
#include <QMediaDevices>
#include <QSoundEffect>

void EffectSoundPlayer::play(const QUrl& source, QObject* owner,
                             std::function<void(bool playedToItsEnd)> ended)
{
    // Without a loudspeaker, or a sound server to reach one, there is nothing to wait for: the sound ends at
    // once, and the log tells why no chime was heard.
    if (QMediaDevices::audioOutputs().isEmpty()) {
        qWarning().noquote() << "No chime can be played: there is no loudspeaker";
        QMetaObject::invokeMethod(
            owner, [ended = std::move(ended)] { ended(false); }, Qt::QueuedConnection);
        return;
    }
    auto* effect = new QSoundEffect(owner);
    const auto end = [this, effect, ended = std::move(ended)](bool playedToItsEnd) {
        effect->disconnect(this);
        effect->deleteLater();
        ended(playedToItsEnd);
    };
    connect(effect, &QSoundEffect::statusChanged, this, [effect, end] {
        if (effect->status() == QSoundEffect::Error) {
            qWarning().noquote() << "No chime can be played:" << effect->source().toString()
                                 << "cannot be read";
            end(false);
        }
    });
    connect(effect, &QSoundEffect::playingChanged, this, [effect, end] {
        if (!effect->isPlaying())
            end(true);
    });
    effect->setSource(source);
    effect->play();
}
