#include "Figures.h"
#include "Stage.h"

#include "mediators/board/RoomsListScreenMediator.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QQmlEngine>

#include <malloc.h>

namespace {

/// Pulls the board down from its top twice, as an attendant reloads it, and checks that it was drawn anew.
void reloadBoard(Stage& stage)
{
    int shown = 0;
    QObject listener;
    QObject::connect(RoomsListScreenMediator::create(nullptr, nullptr)->tabs(), &FilterTabs::tabShown,
                     &listener, [&shown] { ++shown; });
    for (int pull = 0; pull < 2; ++pull)
        stage.dragBetween({240, 200}, {240, 610});
    if (shown != 2)
        throw std::runtime_error("the board was not reloaded");
}

/// Opens a screen and comes back, taking the screens in turn.
void visit(Stage& stage, int number)
{
    static const QStringList tiles{"房态图", "房态修改", "迷你吧", "客房报修", "设备报修", "入账查询"};
    stage.tap("HomeView/" + tiles[number % tiles.size()]);
    if (stage.shows("keyboard"))
        stage.pickRoom("101");
    if (stage.shows("HomeView") || !stage.alerts().isEmpty())
        throw std::runtime_error("the screen did not open");
    if (stage.shows("RoomsListScreen"))
        reloadBoard(stage);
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

/// The JavaScript heap tells its size only in the statistics that it logs after each collection.
constexpr char scriptHeapStatistics[] = "qt.qml.gc.allocatorStats";
double scriptHeapBytes = 0;
QtMessageHandler passOn = nullptr;

void readScriptHeap(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (qstrcmp(context.category, scriptHeapStatistics) != 0)
        return passOn(type, context, message);
    if (message.startsWith("Used memory after GC:"))
        scriptHeapBytes = message.section(':', 1).toDouble();
    else if (message.startsWith("Large item memory after GC:"))
        scriptHeapBytes += message.section(':', 1).toDouble();
}

/// What a shift holds in kilobytes: in the malloc heap, in the JavaScript heap, and resident in all.
struct Held {
    double heap = 0;
    double script = 0;
    double resident = 0;
};

Held held(const Stage& stage)
{
    qmlEngine(stage.window())->collectGarbage();
    const struct mallinfo2 heap = mallinfo2();
    return {double(heap.uordblks + heap.hblkhd) / 1024, scriptHeapBytes / 1024,
            residentKilobytes(QCoreApplication::applicationPid())};
}

} // namespace

void measureShift()
{
    // Before the engine starts, which reads it once.
    QLoggingCategory::setFilterRules(QString(scriptHeapStatistics) + ".debug=true");
    passOn = qInstallMessageHandler(readScriptHeap);

    Stage stage(2000);
    work(stage, 60, 600);
    const Held warm = held(stage);
    if (warm.script == 0)
        throw std::runtime_error("the JavaScript heap told nothing");
    work(stage, 500, 9600);
    const Held late = held(stage);

    const double heap = late.heap - warm.heap, script = late.script - warm.script,
                 resident = late.resident - warm.resident;
    report("shift_heap_growth_kb", heap);
    report("shift_script_growth_kb", script);
    report("shift_resident_growth_kb", resident);
    report("shift_growth_kb", std::max(heap + script, resident));
}
