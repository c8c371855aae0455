#include "Figures.h"
#include "Stage.h"

#include "mediators/board/RoomsListScreenMediator.h"
#include "platform/device/SystemDevice.h"
#include "support/Waiting.h"

#include <QCoreApplication>

namespace {

/// From the start of the event that brings the reply to the end of the frame that shows it.
double reloadTime(Stage& stage)
{
    RoomsListScreenMediator& board = *RoomsListScreenMediator::create(nullptr, nullptr);
    Samples samples;
    std::optional<QElapsedTimer> sinceReply;
    const QObject listener;
    QObject::connect(board.tiles(), &RoomTiles::restarted, &listener,
                     [&] { sinceReply = currentEventTimer(); });
    QObject::connect(stage.window(), &QQuickWindow::frameSwapped, &listener, [&] {
        if (const auto timer = std::exchange(sinceReply, std::nullopt))
            samples.push_back(milliseconds(*timer));
    });

    for (std::size_t reloads = 1; reloads <= 61; ++reloads) {
        board.refresh_touchHandler();
        stage.animate(16ms);
        stage.clock.advance(100ms);
        if (!waitUntil([&] { return samples.size() == reloads; }))
            throw std::runtime_error("the board was not drawn");
    }
    return median(samples);
}

Samples flingFrames(Stage& stage)
{
    QQuickItem& list = stage.item("roomStatusList");
    Samples frames;
    for (int fling = 0; fling < 12; ++fling) {
        QMetaObject::invokeMethod(&list, "flick", Q_ARG(qreal, 0), Q_ARG(qreal, -2500));
        while (list.property("moving").toBool()) {
            QElapsedTimer timer;
            timer.start();
            stage.animate(16ms);
            frames.push_back(milliseconds(timer));
        }
    }
    if (list.property("contentY").toDouble() < 10'000)
        throw std::runtime_error("the board did not scroll");
    return frames;
}

/// A real board has rung for the messages that waited at login, and so has the media backend in memory.
void ringOnce()
{
    SystemDevice device;
    bool hasEnded = false;
    QObject::connect(&device, &SystemDevice::soundEnded, [&] { hasEnded = true; });
    device.playSound("assets/sound.mp3");
    waitUntil([&] { return hasEnded; });
}

} // namespace

void measureBoard()
{
    double large = 0;
    {
        Stage stage(2000);
        stage.tap("房态图");
        const double bare = bareResidentKilobytes();
        report("memory_before_chime_vs_bare", residentKilobytes(QCoreApplication::applicationPid()) / bare);
        ringOnce();
        report("memory_vs_bare", residentKilobytes(QCoreApplication::applicationPid()) / bare);
        large = reloadTime(stage);
        report("board_2000_ms", large);
        report("scroll_p95_ms", percentile(flingFrames(stage), 0.95));
    }
    Stage stage(200);
    stage.tap("房态图");
    report("board_2000_vs_200", large / reloadTime(stage));
}
