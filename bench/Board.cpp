#include "Figures.h"
#include "Stage.h"

#include "mediators/board/RoomsListScreenMediator.h"
#include "support/Waiting.h"

namespace {

/// From the start of the event that brings the reply to the end of the frame that shows it.
double boardTime(Stage& stage, const std::function<void()>& load)
{
    RoomsListScreenMediator& board = *RoomsListScreenMediator::create(nullptr, nullptr);
    Samples samples;
    std::optional<QElapsedTimer> sinceReply;
    QObject listener;
    QObject::connect(board.tabs(), &FilterTabs::tabShown, &listener,
                     [&] { sinceReply = currentEventTimer(); });
    QObject::connect(stage.window(), &QQuickWindow::frameSwapped, &listener, [&] {
        if (const auto timer = std::exchange(sinceReply, std::nullopt))
            samples.push_back(milliseconds(*timer));
    });

    for (std::size_t loads = 1; loads <= 151; ++loads) {
        load();
        stage.animate(1s); // the slide is over by the time the reply comes
        stage.clock.advance(100ms);
        if (!waitUntil([&] { return samples.size() == loads; }))
            throw std::runtime_error("the board was not drawn");
    }
    return median(samples);
}

double reloadTime(Stage& stage)
{
    return boardTime(stage,
                     [] { RoomsListScreenMediator::create(nullptr, nullptr)->refresh_touchHandler(); });
}

double openingTime(Stage& stage)
{
    return boardTime(stage, [&stage] {
        stage.back();
        const QPointF tile = stage.centreOf("房态图");
        stage.press(tile);
        stage.release(tile);
    });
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

} // namespace

void measureBoard()
{
    double opening = 0;
    double reload = 0;
    {
        Stage stage(2000);
        stage.tap("房态图");
        opening = openingTime(stage);
        report("board_2000_opening_ms", opening);
        reload = reloadTime(stage);
        report("board_2000_ms", reload);
        report("scroll_p95_ms", percentile(flingFrames(stage), 0.95));
    }
    Stage stage(200);
    stage.tap("房态图");
    report("board_2000_vs_200", opening / openingTime(stage));
    report("board_2000_vs_200_reload", reload / reloadTime(stage));
}
