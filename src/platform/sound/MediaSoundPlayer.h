#pragma once

#include "SoundPlayer.h"

/// Plays through Qt Multimedia, with a player of its own for each sound.
class MediaSoundPlayer : public QObject, public SoundPlayer {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID SoundPlayer_iid)
    Q_INTERFACES(SoundPlayer)

public:
    void play(const QUrl& source, QObject* owner, std::function<void(bool playedToItsEnd)> ended) override;
};
