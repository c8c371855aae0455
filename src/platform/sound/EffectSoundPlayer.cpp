#include "EffectSoundPlayer.h"

#include <QAudioDevice>
#include <QDebug>
#include <QMediaDevices>
#include <QSoundEffect>

void EffectSoundPlayer::play(const QUrl& source, QObject* owner,
                             std::function<void(bool playedToItsEnd)> ended)
{
    // A phone in a drawer and a desk computer without speakers are both told apart here, not by a player
    // that waits for a device that never comes.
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
