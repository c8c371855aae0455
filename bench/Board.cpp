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

Samples openingTimes(Stage& stage)
{
    return boardTimes(stage, 151, [&stage] {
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

/// What malloc holds for the program: the small blocks in its arenas and the large ones mapped apart.
double heldHeapBytes()
{
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd);
}

/// The median reload of a board of that size, and the heap held once they are drawn.
std::pair<double, double> reload(int rooms, std::size_t loads)
{
    Stage stage(rooms);
    stage.tap("房态图");
    const double time = median(reloadTimes(stage, loads));
    return {time, heldHeapBytes()};
}

} // namespace

void measureBoard()
{
    // The sizes take turns, so that whatever else the machine runs weighs on each alike. The small board
    // comes first, so that whatever a board leaves behind weighs on the large board's heap.
    Samples small, large, tower, heapPerRoom, marginal;
    for (int round = 0; round < 5; ++round) {
        const auto [smallTime, smallHeap] = reload(200, 51);
        const auto [largeTime, largeHeap] = reload(2000, 51);
        const double towerTime = reload(10000, 11).first;
        small.push_back(smallTime);
        large.push_back(largeTime);
        tower.push_back(towerTime);
        heapPerRoom.push_back((largeHeap - smallHeap) / 1800);
        // What one room more costs on the largest boards, against what it costs on the common ones: a board
        // that is linear in its rooms gives 1, whatever each reload costs whatever its size.
        marginal.push_back(((towerTime - largeTime) / 8000) / ((largeTime - smallTime) / 1800));
    }
    report("heap_per_room_bytes", heapPerRoom);
    report("board_2000_ms", large);
    report("board_reload_2000_vs_200", ratios(large, small));
    report("board_reload_10000_vs_2000", ratios(tower, large));
    report("board_marginal_10000_vs_2000", marginal);

    Stage stage(2000);
    stage.tap("房态图");
    report("scroll_p95_ms", percentile(flingFrames(stage), 0.95));
    report("board_2000_opening_ms", openingTimes(stage));
}
