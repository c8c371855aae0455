#include "Figures.h"
#include "Stage.h"

#include <QQmlEngine>

#include <malloc.h>

namespace {

/// Opens a screen and comes back, taking the screens in turn.
void visit(Stage& stage, int number)
{
    static const QStringList tiles{"房态图", "房态修改", "迷你吧", "客房报修", "设备报修", "入账查询"};
    stage.tap("HomeView/" + tiles[number % tiles.size()]);
    if (stage.shows("keyboard"))
        stage.pickRoom("101");
    if (stage.shows("HomeView") || !stage.alerts().isEmpty())
        throw std::runtime_error("the screen did not open");
    stage.back();
}

void work(Stage& stage, int visits, int polls)
{
    for (int number = 0, polled = 0; number < visits; ++number) {
        visit(stage, number);
        for (; polled < polls * (number + 1) / visits; ++polled)
            stage.wait(3s);
    }
}

double heapKilobytes(const Stage& stage)
{
    qmlEngine(stage.window())->collectGarbage();
    const struct mallinfo2 heap = mallinfo2();
    return double(heap.uordblks + heap.hblkhd) / 1024;
}

} // namespace

void measureShift()
{
    Stage stage(120);
    work(stage, 60, 600);
    const double warm = heapKilobytes(stage);
    work(stage, 500, 9600);
    report("shift_growth_kb", heapKilobytes(stage) - warm);
}
