#pragma once

#include "SoundPlayer.h"

/// Plays short sounds through Qt Multimedia's sound effects, which decode a WAV once for the whole run and
/// play it at once, with an effect of its own for each sound, so that chimes can overlap.
class EffectSoundPlayer : public QObject, public SoundPlayer {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID SoundPlayer_iid)
    Q_INTERFACES(SoundPlayer)

public:
    void play(const QUrl& source, QObject* owner, std::function<void(bool playedToItsEnd)> ended) override;
};
