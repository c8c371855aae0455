#include "Figures.h"

#include "business/RpcClassAliasManager.h"
#include "platform/amf/Packet.h"
#include "support/CraftedReplies.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>

#include <malloc.h>

// A phone ends an application that grows too large, so a reply from a broken server or a tampered line must
// cost a decode at most 100 MB more than it had, and take at most a second, however it was crafted. Each
// decode here is the first of a fresh process, as at an attendant's first pull of the day.

namespace {

using Records = amf::Reader::Records;

struct Decode {
    bool decoded = false;
    double peakMegabytes = 0;
    double milliseconds = 0;
};

const char* wordFor(Records records)
{
    return records == Records::Typed ? "typed" : "generic";
}

/// From here on, VmHWM is what the process holds now, and grows with it.
void resetPeak()
{
    QFile clearRefs("/proc/self/clear_refs");
    if (!clearRefs.open(QIODevice::WriteOnly) || clearRefs.write("5") != 1)
        throw std::runtime_error("the peak of resident memory cannot be reset");
}

bool decodes(const crafted::Shape& shape, qsizetype count, Records records)
{
    return amf::Packet::decode(crafted::packetOf(shape.value(count)), records).has_value();
}

/// The largest count from `decoding` on that decodes, below `refused`, which does not: within a thousandth.
qsizetype lastDecoding(const crafted::Shape& shape, Records records, qsizetype decoding, qsizetype refused)
{
    while (refused - decoding > std::max(qsizetype(1), refused / 1000)) {
        const qsizetype middle = decoding + (refused - decoding) / 2;
        (decodes(shape, middle, records) ? decoding : refused) = middle;
    }
    return decoding;
}

/// Fractions of the largest count, and the last before the reader refuses the shape, each way, if it does.
std::vector<qsizetype> ladder(const crafted::Shape& shape)
{
    std::vector<qsizetype> fractions;
    for (const qsizetype part : {64, 16, 4, 2, 1})
        fractions.push_back(std::max(qsizetype(1), shape.largest() / part));
    std::vector<qsizetype> counts = fractions;
    for (const Records records : {Records::Typed, Records::Generic}) {
        const auto refused =
            std::ranges::find_if(fractions, [&](qsizetype count) { return !decodes(shape, count, records); });
        if (refused == fractions.end() || *refused == 1)
            continue;
        const qsizetype decoding = refused == fractions.begin() ? 1 : *(refused - 1);
        if (decodes(shape, decoding, records))
            counts.push_back(lastDecoding(shape, records, decoding, *refused));
    }
    std::ranges::sort(counts);
    counts.erase(std::unique(counts.begin(), counts.end()), counts.end());
    return counts;
}

Decode freshDecode(const crafted::Shape& shape, qsizetype count, Records records)
{
    QProcess process;
    process.start(QCoreApplication::applicationFilePath(),
                  {"peak-decode", shape.name, QString::number(count), wordFor(records)});
    if (!process.waitForFinished(300'000) || process.exitCode() != 0)
        throw std::runtime_error(std::string("a decode of ") + shape.name + " failed");
    const QStringList words = QString(process.readAllStandardOutput()).split(' ');
    return {words.value(0) == "decoded", words.value(1).toDouble(), words.value(2).toDouble()};
}

/// The worst of a figure, and which reply gave it.
struct Worst {
    double value = 0;
    QString where;

    void offer(double candidate, const QString& place)
    {
        if (candidate > value)
            std::tie(value, where) = std::pair(candidate, place);
    }
    void offer(const Worst& other) { offer(other.value, other.where); }
};

/// The worsts of a shape, or of all, and up to which count the reader decoded it each way.
struct Table {
    Worst typedPeak, genericPeak, time;
    qsizetype decodedTyped = 0, decodedGeneric = 0;

    void add(const crafted::Shape& shape, qsizetype count, const Decode& typed, const Decode& generic)
    {
        const QString where = QString("%1 at %2").arg(shape.name).arg(count);
        typedPeak.offer(typed.peakMegabytes, where);
        genericPeak.offer(generic.peakMegabytes, where);
        time.offer(typed.milliseconds, where + " typed");
        time.offer(generic.milliseconds, where + " generic");
        decodedTyped = typed.decoded ? std::max(decodedTyped, count) : decodedTyped;
        decodedGeneric = generic.decoded ? std::max(decodedGeneric, count) : decodedGeneric;
    }
};

void printRow(qsizetype count, const Decode& typed, const Decode& generic)
{
    const auto verdict = [](const Decode& decode) { return decode.decoded ? "decoded" : "refused"; };
    std::fprintf(stderr, "    %9lld  typed %8.1f MB %9.1f ms %s  generic %8.1f MB %9.1f ms %s\n",
                 static_cast<long long>(count), typed.peakMegabytes, typed.milliseconds, verdict(typed),
                 generic.peakMegabytes, generic.milliseconds, verdict(generic));
}

Table measureShape(const crafted::Shape& shape)
{
    std::fprintf(stderr, "%s, largest %lld\n", shape.name, static_cast<long long>(shape.largest()));
    Table table;
    for (const qsizetype count : ladder(shape)) {
        const Decode typed = freshDecode(shape, count, Records::Typed);
        const Decode generic = freshDecode(shape, count, Records::Generic);
        printRow(count, typed, generic);
        table.add(shape, count, typed, generic);
    }
    std::fprintf(stderr,
                 "  worst: typed %.1f MB, generic %.1f MB, %.1f ms; decoded up to %lld typed, %lld generic\n",
                 table.typedPeak.value, table.genericPeak.value, table.time.value,
                 static_cast<long long>(table.decodedTyped), static_cast<long long>(table.decodedGeneric));
    std::fflush(stderr);
    return table;
}

void reportWorst(const char* name, const Worst& worst)
{
    report(name, worst.value);
    std::fprintf(stderr, "  from %s\n", qPrintable(worst.where));
    std::fflush(stderr);
}

} // namespace

void measurePeak()
{
    RpcClassAliasManager::init();
    Table all;
    for (const crafted::Shape& shape : crafted::shapes()) {
        const Table table = measureShape(shape);
        all.typedPeak.offer(table.typedPeak);
        all.genericPeak.offer(table.genericPeak);
        all.time.offer(table.time);
    }
    reportWorst("decode_worst_peak_typed_mb", all.typedPeak);
    reportWorst("decode_worst_peak_generic_mb", all.genericPeak);
    reportWorst("decode_worst_ms", all.time);
    // The board that a hotel of 2,000 rooms brings at every pull, for the cost of a day's reply beside them.
    Samples board;
    for (int run = 0; run < 5; ++run)
        board.push_back(
            freshDecode(crafted::shape("full-rooms-then-null"), 2000, Records::Typed).peakMegabytes);
    report("decode_2000_peak_typed_mb", board);
}

void measurePeakDecode(const QStringList& words)
{
    const crafted::Shape& shape = crafted::shape(qPrintable(words.value(0)));
    const Records records = words.value(2) == wordFor(Records::Typed) ? Records::Typed : Records::Generic;
    RpcClassAliasManager::init();
    const QByteArray reply = crafted::packetOf(shape.value(words.value(1).toLongLong()));
    // What making the reply freed goes back to the system, or the decode would grow into it unseen.
    malloc_trim(0);
    const qint64 self = QCoreApplication::applicationPid();
    const double before = statusKilobytes(self, "VmRSS");
    resetPeak();
    QElapsedTimer timer;
    timer.start();
    const bool decoded = amf::Packet::decode(reply, records).has_value(); // and freed again
    const double time = milliseconds(timer);
    const double peak = statusKilobytes(self, "VmHWM");
    std::printf("%s %.1f %.3f\n", decoded ? "decoded" : "refused", (peak - before) / 1024, time);
}
