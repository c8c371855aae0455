#pragma once

#include <QObject>
#include <QUrl>

#include <functional>

/// Plays sounds. It comes from a plugin of its own, loaded at the first chime: Qt Multimedia and the sound
/// server's client behind it hold some 1.5 MB, and a shift without messages never rings.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;

    /// Plays the sound once from its start, beside whatever is playing already, and tells `ended` whether it
    /// played to its end. What it plays with belongs to `owner`, and goes once the sound has ended.
    virtual void play(const QUrl& source, QObject* owner, std::function<void(bool playedToItsEnd)> ended) = 0;
};

#define SoundPlayer_iid "com.velmora.room.SoundPlayer/1"
Q_DECLARE_INTERFACE(SoundPlayer, SoundPlayer_iid)
