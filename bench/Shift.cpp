#include "Figures.h"
#include "Settling.h"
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

/// A stretch of the shift is 20 visits and their polls, at the pace of 9,600 polls over 500 visits.
constexpr int stretchVisits = 20;
constexpr int stretchPolls = 384;

/// Works one stretch of the shift, and tells what is held at its end.
Held workStretch(Stage& stage, int stretch)
{
    for (int visited = 0, polled = 0; visited < stretchVisits; ++visited) {
        visit(stage, stretch * stretchVisits + visited);
        for (; polled < stretchPolls * (visited + 1) / stretchVisits; ++polled)
            stage.wait(3s);
    }
    return held(stage);
}

/// Caches of the program purge themselves now and then, some 400 KB at once, after holding still for up to
/// 260 visits. A fall of less than 64 KB is not such a purge.
bool fell(const Held& earlier, const Held& later)
{
    constexpr double purge = 64;
    return later.heap + later.script < earlier.heap + earlier.script - purge
           || later.resident < earlier.resident - purge;
}

/// The shift from its start until what it holds has settled: until no stretch of the next 300 visits fell
/// below one. That one is the settled shift's first.
std::pair<std::vector<Held>, std::size_t> settle(Stage& stage)
{
    constexpr std::size_t span = 15, most = 100;
    std::vector<Held> stretches;
    while (stretches.size() < most) {
        stretches.push_back(workStretch(stage, int(stretches.size())));
        if (const std::optional<std::size_t> first = settledFrom(stretches, span, fell))
            return {stretches, *first};
    }
    throw std::runtime_error("what the shift holds did not settle");
}

} // namespace

void measureShift()
{
    // Before the engine starts, which reads it once.
    QLoggingCategory::setFilterRules(QString(scriptHeapStatistics) + ".debug=true");
    passOn = qInstallMessageHandler(readScriptHeap);

    Stage stage(2000);
    auto [stretches, first] = settle(stage);
    if (stretches[first].script == 0)
        throw std::runtime_error("the JavaScript heap told nothing");
    // The settled shift: 500 visits and 9,600 polls from its first stretch.
    while (stretches.size() < first + 1 + 500 / stretchVisits)
        stretches.push_back(workStretch(stage, int(stretches.size())));
    const Held &warm = stretches[first], &late = stretches.back();

    const double heap = late.heap - warm.heap, script = late.script - warm.script,
                 resident = late.resident - warm.resident;
    report("shift_heap_growth_kb", heap);
    report("shift_script_growth_kb", script);
    report("shift_resident_growth_kb", resident);
    report("shift_growth_kb", std::max(heap + script, resident));
    report("shift_settled_after_visits", double(first + 1) * stretchVisits);
}
