#include "Figures.h"

#include "business/RpcClassAliasManager.h"
#include "platform/amf/Packet.h"
#include "support/CraftedReplies.h"
#include "support/GeneratedReplies.h"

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
    double writingMilliseconds = 0; // of what it decoded, back into bytes
    qsizetype replyBytes = 0;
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

/// A crafted reply by its shape's name and count, or a generated one by "generated", its seed and its largest
/// size.
QByteArray replyOf(const QStringList& words)
{
    if (words.value(0) == "generated")
        return generated::reply(words.value(1).toULongLong(), words.value(2).toLongLong());
    return crafted::packetOf(crafted::shape(qPrintable(words.value(0))).value(words.value(1).toLongLong()));
}

Decode freshDecode(const QStringList& reply, Records records)
{
    QProcess process;
    process.start(QCoreApplication::applicationFilePath(),
                  QStringList{"peak-decode"} + reply << wordFor(records));
    if (!process.waitForFinished(300'000) || process.exitCode() != 0)
        throw std::runtime_error("a decode of " + reply.join(' ').toStdString() + " failed");
    const QStringList words = QString(process.readAllStandardOutput()).split(' ');
    return {words.value(0) == "decoded", words.value(1).toDouble(), words.value(2).toDouble(),
            words.value(3).toDouble(), words.value(4).toLongLong()};
}

Decode freshDecode(const crafted::Shape& shape, qsizetype count, Records records)
{
    return freshDecode({shape.name, QString::number(count)}, records);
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
    Worst typedPeak, genericPeak, time, writing;
    qsizetype decodedTyped = 0, decodedGeneric = 0;

    void add(const QString& where, const Decode& typed, const Decode& generic)
    {
        typedPeak.offer(typed.peakMegabytes, where);
        genericPeak.offer(generic.peakMegabytes, where);
        time.offer(typed.milliseconds, where + " typed");
        time.offer(generic.milliseconds, where + " generic");
        writing.offer(typed.writingMilliseconds, where + " typed");
        writing.offer(generic.writingMilliseconds, where + " generic");
    }
    void add(const crafted::Shape& shape, qsizetype count, const Decode& typed, const Decode& generic)
    {
        add(QString("%1 at %2").arg(shape.name).arg(count), typed, generic);
        decodedTyped = typed.decoded ? std::max(decodedTyped, count) : decodedTyped;
        decodedGeneric = generic.decoded ? std::max(decodedGeneric, count) : decodedGeneric;
    }
    void offer(const Table& other)
    {
        typedPeak.offer(other.typedPeak);
        genericPeak.offer(other.genericPeak);
        time.offer(other.time);
        writing.offer(other.writing);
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

/// Replies written from the registered records: a few dozen seeds, each at a megabyte, four, and the largest
/// reply that the client takes in.
Table measureGenerated()
{
    std::fprintf(stderr, "generated from the registered records\n");
    Table table;
    for (quint64 seed = 0; seed < 24; ++seed) {
        for (const qsizetype bytes : {qsizetype(1) << 20, qsizetype(4) << 20, crafted::largestReply()}) {
            const QStringList reply{"generated", QString::number(seed), QString::number(bytes)};
            const Decode typed = freshDecode(reply, Records::Typed);
            const Decode generic = freshDecode(reply, Records::Generic);
            std::fprintf(stderr, "    seed %2llu of %8lld bytes:", static_cast<unsigned long long>(seed),
                         static_cast<long long>(bytes));
            printRow(typed.replyBytes, typed, generic);
            table.add(QString("seed %1 of %2 bytes").arg(seed).arg(bytes), typed, generic);
        }
    }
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
    Table crafted;
    for (const crafted::Shape& shape : crafted::shapes())
        crafted.offer(measureShape(shape));
    const Table generated = measureGenerated();
    reportWorst("decode_worst_peak_typed_mb", crafted.typedPeak);
    reportWorst("decode_worst_peak_generic_mb", crafted.genericPeak);
    reportWorst("decode_worst_ms", crafted.time);
    reportWorst("decode_worst_generated_peak_typed_mb", generated.typedPeak);
    reportWorst("decode_worst_generated_peak_generic_mb", generated.genericPeak);
    reportWorst("decode_worst_generated_ms", generated.time);
    Table all = crafted;
    all.offer(generated);
    reportWorst("write_worst_ms", all.writing);
    // The board that a hotel of 2,000 rooms brings at every pull, for the cost of a day's reply beside them.
    Samples board;
    for (int run = 0; run < 5; ++run)
        board.push_back(
            freshDecode(crafted::shape("full-rooms-then-null"), 2000, Records::Typed).peakMegabytes);
    report("decode_2000_peak_typed_mb", board);
}

void measurePeakDecode(const QStringList& words)
{
    const Records records = words.last() == wordFor(Records::Typed) ? Records::Typed : Records::Generic;
    RpcClassAliasManager::init();
    const QByteArray reply = replyOf(words.first(words.size() - 1));
    // What making the reply freed goes back to the system, or the decode would grow into it unseen.
    malloc_trim(0);
    const qint64 self = QCoreApplication::applicationPid();
    const double before = statusKilobytes(self, "VmRSS");
    resetPeak();
    QElapsedTimer timer;
    timer.start();
    const std::optional<amf::Packet> packet = amf::Packet::decode(reply, records);
    const double time = milliseconds(timer);
    const double peak = statusKilobytes(self, "VmHWM");
    timer.restart();
    if (packet)
        packet->encode();
    std::printf("%s %.1f %.3f %.3f %lld\n", packet ? "decoded" : "refused", (peak - before) / 1024, time,
                milliseconds(timer), static_cast<long long>(reply.size()));
}
