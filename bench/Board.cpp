#include "Figures.h"
#include "Stage.h"

#include "mediators/board/RoomsListScreenMediator.h"
#include "support/Waiting.h"

#include <malloc.h>

namespace {

/// From the start of the event that brings the reply to the end of the frame that shows it.
Samples boardTimes(Stage& stage, std::size_t loads, const std::function<void()>& load)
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

    for (std::size_t done = 1; done <= loads; ++done) {
        load();
        stage.animate(1s); // the slide is over by the time the reply comes
        stage.clock.advance(100ms);
        if (!waitUntil([&] { return samples.size() == done; }))
            throw std::runtime_error("the board was not drawn");
    }
    return samples;
}

Samples reloadTimes(Stage& stage, std::size_t loads)
{
    return boardTimes(stage, loads,
                      [] { RoomsListScreenMediator::create(nullptr, nullptr)->refresh_touchHandler(); });
}

double openingTime(Stage& stage)
{
    return median(boardTimes(stage, 151, [&stage] {
        stage.back();
        const QPointF tile = stage.centreOf("房态图");
        stage.press(tile);
        stage.release(tile);
    }));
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

/// What malloc holds for the program: the small blocks in its arenas and the large ones mapped apart.
double heldHeapBytes()
{
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd);
}

/// The reloads of boards of one size, and the heap held once the first of them was drawn.
struct Reloads {
    Samples times;
    double heap = 0;
};

void reload(Reloads& board, int rooms, std::size_t loads)
{
    Stage stage(rooms);
    stage.tap("房态图");
    const Samples times = reloadTimes(stage, loads);
    board.times.insert(board.times.end(), times.begin(), times.end());
    if (board.heap == 0)
        board.heap = heldHeapBytes();
}

} // namespace

void measureBoard()
{
    // The sizes take turns, so that whatever else the machine runs weighs on each alike. The small board
    // comes first, so that whatever a board leaves behind weighs on the large board's heap.
    Reloads small;
    Reloads large;
    Reloads tower;
    for (int round = 0; round < 3; ++round) {
        reload(small, 200, 51);
        reload(large, 2000, 51);
        reload(tower, 10000, 11);
    }
    report("heap_per_room_bytes", (large.heap - small.heap) / 1800);
    report("board_2000_ms", median(large.times));
    report("board_reload_2000_vs_200", median(large.times) / median(small.times));
    report("board_reload_10000_vs_2000", median(tower.times) / median(large.times));

    Stage stage(2000);
    stage.tap("房态图");
    report("scroll_p95_ms", percentile(flingFrames(stage), 0.95));
    report("board_2000_opening_ms", openingTime(stage));
}
