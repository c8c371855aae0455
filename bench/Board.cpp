#include "Figures.h"
#include "Stage.h"

#include "mediators/board/RoomsListScreenMediator.h"
#include "support/Waiting.h"

#include <malloc.h>

#include <array>
#include <map>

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

/// The reloads of a board of that size, and the heap held once they are drawn.
std::pair<Samples, double> reload(int rooms, std::size_t loads)
{
    Stage stage(rooms);
    stage.tap("房态图");
    Samples times = reloadTimes(stage, loads);
    return {std::move(times), heldHeapBytes()};
}

/// What one room more costs a reload between two sizes of board, in microseconds, round by round.
Samples perRoom(const Samples& smaller, const Samples& larger, int rooms)
{
    Samples costs;
    for (std::size_t round = 0; round < smaller.size(); ++round)
        costs.push_back((larger.at(round) - smaller.at(round)) * 1000 / rooms);
    return costs;
}

/// Each size's median reload in each round, and the heap that a room holds.
struct Rounds {
    std::map<int, Samples> times;
    Samples heapPerRoom;
};

/// A board of that size reloaded that many times.
struct Board {
    int rooms;
    std::size_t loads;
};

/// A pass over the sizes, adding each board's reloads to those of its size in the round, and the heap that a
/// room holds.
void reloadPass(const std::array<Board, 9>& boards, std::map<int, Samples>& loads, Rounds& rounds)
{
    double smallHeap = 0;
    for (const auto [rooms, count] : boards) {
        const auto [times, heap] = reload(rooms, count);
        loads[rooms].insert(loads[rooms].end(), times.begin(), times.end());
        if (rooms == 200)
            smallHeap = heap;
        else if (rooms == 2000 && smallHeap > 0)
            rounds.heapPerRoom.push_back((heap - std::exchange(smallHeap, 0)) / 1800);
    }
}

Rounds reloadRounds()
{
    // A round takes the sizes upwards and then downwards, so that whatever else the machine runs, as it
    // comes and goes over the round, weighs on each alike; each size's figure for the round is the median of
    // its 30 reloads. A fresh board may run a tenth faster or slower than the last one of its size for as
    // long as it is shown, so the 2,000- and 5,000-room boards, whose difference is a few milliseconds, take
    // turns three times in each pass, five reloads at a time. The 200-room board always comes just before a
    // 2,000-room one, so that both carry whatever the boards before them left behind, and their heaps
    // differ by the rooms alone.
    constexpr std::array<std::array<Board, 9>, 2> passes{{{{{200, 15},
                                                            {2000, 5},
                                                            {5000, 5},
                                                            {2000, 5},
                                                            {5000, 5},
                                                            {2000, 5},
                                                            {5000, 5},
                                                            {10000, 15},
                                                            {20000, 15}}},
                                                          {{{20000, 15},
                                                            {10000, 15},
                                                            {5000, 5},
                                                            {200, 15},
                                                            {2000, 5},
                                                            {5000, 5},
                                                            {2000, 5},
                                                            {5000, 5},
                                                            {2000, 5}}}}};
    Rounds rounds;
    for (std::size_t round = 0; round < 8; ++round) {
        std::map<int, Samples> loads;
        for (const auto& pass : passes)
            reloadPass(pass, loads, rounds);
        for (const auto& [rooms, times] : loads)
            rounds.times[rooms].push_back(median(times));
    }
    return rounds;
}

} // namespace

void measureBoard()
{
    auto [times, heapPerRoom] = reloadRounds();
    report("heap_per_room_bytes", heapPerRoom);
    report("board_2000_ms", times[2000]);
    report("board_reload_2000_vs_200", ratios(times[2000], times[200]));
    report("board_reload_10000_vs_2000", ratios(times[10000], times[2000]));
    const Samples low = perRoom(times[2000], times[5000], 3000);
    report("board_per_room_2000_5000_us", low);
    report("board_per_room_5000_10000_us", perRoom(times[5000], times[10000], 5000));
    const Samples high = perRoom(times[10000], times[20000], 10000);
    report("board_per_room_10000_20000_us", high);
    // What one room more costs on the largest boards, against what it costs on the common ones: a board that
    // is linear in its rooms gives 1, whatever each reload costs whatever its size.
    report("board_per_room_high_vs_low", ratios(high, low));

    Stage stage(2000);
    stage.tap("房态图");
    report("scroll_p95_ms", percentile(flingFrames(stage), 0.95));
    report("board_2000_opening_ms", openingTimes(stage));
}
