#include "Figures.h"
#include "Stage.h"

#include "mediators/board/RoomsListScreenMediator.h"

#include <QAbstractEventDispatcher>
#include <QEventLoop>
#include <QTimer>

namespace {

/// From the finger leaving the home tile to the first frame that shows the rooms, with the slide running at
/// its real pace. The pause before the load is there by design, and goes by at once.
double tapToBoard(Stage& stage)
{
    RoomsListScreenMediator& board = *RoomsListScreenMediator::create(nullptr, nullptr);
    QEventLoop loop;
    bool isShown = false;
    QObject::connect(board.tabs(), &FilterTabs::tabShown, &loop, [&] { isShown = true; });
    QObject::connect(stage.window(), &QQuickWindow::frameSwapped, &loop, [&] {
        if (isShown)
            loop.quit();
    });
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &loop,
                     [&] {
                         if (stage.clock.hasTimerWithin(100ms))
                             stage.clock.advance(100ms);
                     });
    QTimer frames;
    frames.callOnTimeout([&] { stage.animate(16ms); });
    bool isLate = false;
    QTimer::singleShot(20s, &loop, [&] {
        isLate = true;
        loop.quit();
    });

    const QPointF tile = stage.centreOf("房态图");
    QElapsedTimer timer;
    timer.start();
    stage.press(tile);
    stage.release(tile);
    frames.start(16ms);
    loop.exec();
    const double time = milliseconds(timer);
    frames.stop();
    if (isLate)
        throw std::runtime_error("the board was not drawn");
    stage.back();
    return time;
}

} // namespace

void measureTap()
{
    Stage stage(2000);
    Samples samples;
    for (int opening = 0; opening < 31; ++opening)
        samples.push_back(tapToBoard(stage));
    report("tap_to_board_ms", samples);
}
