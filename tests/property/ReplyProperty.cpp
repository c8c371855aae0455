#include "ReplyProperty.h"

#include "HeapWatch.h"
#include "RegisteredRecords.h"

#include <QElapsedTimer>

namespace property {

namespace {

using Records = amf::Reader::Records;

/// Records read straight from the bytes are those that a tree of values would fill, to the bit: a price of -0
/// charged as 0 is as wrong as any other.
template <typename... Records>
bool sameRecords(const amf::Value& typed, const amf::Value& generic, RecordTypes<Records...>)
{
    const auto same = [](const auto& one, const auto& other) {
        return amf::toValue(one).isIdentical(amf::toValue(other));
    };
    return (same(amf::toRecord<Records>(typed), amf::toRecord<Records>(generic)) && ...)
           && (same(amf::toRecords<Records>(typed), amf::toRecords<Records>(generic)) && ...);
}

const char* wordFor(Records records)
{
    return records == Records::Typed ? "typed" : "generic";
}

std::string heldMore(const Reading& reading, Records records)
{
    return std::string(wordFor(records))
           + ": a reading holds no more of the heap than it charged, nor more than "
             "its limit ("
           + std::to_string(reading.heapPeakBytes) + " bytes held, "
           + std::to_string(reading.read.tally.heapBytes) + " charged)";
}

std::optional<std::string> broken(const Reading& typed, const Reading& generic)
{
    for (const auto& [reading, records] : {std::pair(&typed, Records::Typed), {&generic, Records::Generic}}) {
        const long long charged = std::min(reading->read.tally.heapBytes, amf::Reader::maxWeightBytes);
        if (HeapWatch::sees() && reading->heapPeakBytes > charged + unchargedBytes)
            return heldMore(*reading, records);
    }
    const std::string& typedRefusal = typed.read.refusal;
    const std::string& genericRefusal = generic.read.refusal;
    if (typedRefusal != genericRefusal && typedRefusal != "too large" && genericRefusal != "too large")
        return "both refuse a reply alike (typed: " + typedRefusal + "; generic: " + genericRefusal + ")";
    if (!typed.read.packet || !generic.read.packet)
        return std::nullopt;
    const auto& typedBodies = typed.read.packet->bodies;
    const auto& genericBodies = generic.read.packet->bodies;
    if (typedBodies.size() != genericBodies.size())
        return "as many bodies either way";
    for (std::size_t body = 0; body < typedBodies.size(); ++body) {
        if (!typedBodies[body].value.isIdentical(genericBodies[body].value))
            return "a body is the same value either way";
        if (!sameRecords(typedBodies[body].value["body"], genericBodies[body].value["body"],
                         RegisteredRecords()))
            return "the records are the same read either way";
    }
    return std::nullopt;
}

std::optional<std::string> brokenEither(const QByteArray& reply, bool timed)
{
    const Reading typed = readWatched(reply, Records::Typed);
    const Reading generic = readWatched(reply, Records::Generic);
    if (auto promise = broken(typed, generic))
        return promise;
    if (timed) {
        for (const Reading* reading : {&typed, &generic}) {
            if (reading->nanoseconds > nanosecondsPerByte * reply.size()
                                           + nanosecondsPerHeapByte * reading->read.tally.heapBytes
                                           + nanosecondsAtLeast)
                return "a reading takes time in step with the bytes (" + std::to_string(reading->nanoseconds)
                       + " ns for " + std::to_string(reply.size()) + " bytes)";
        }
    }
    if (!typed.read.packet || !generic.read.packet)
        return std::nullopt;
    QElapsedTimer timer;
    timer.start();
    const QByteArray written = typed.read.packet->encode();
    const qint64 writing = timer.nsecsElapsed();
    if (written != generic.read.packet->encode())
        return "a packet writes the same either way";
    if (timed && writing > nanosecondsPerByte * written.size() + nanosecondsAtLeast)
        return "a writing back takes time in step with its bytes (" + std::to_string(writing) + " ns for "
               + std::to_string(written.size()) + " bytes)";
    return std::nullopt;
}

} // namespace

Reading readWatched(const QByteArray& reply, Records records)
{
    // The device's zone is taken once for the whole run, at the first date in a text, and belongs to no one
    // reading.
    static const bool zoneTaken = amf::Value::dateTimeOfText(u"2024-03-05 12:00:00").isValid();
    Q_UNUSED(zoneTaken);
    Reading reading;
    QElapsedTimer timer;
    timer.start();
    reading.heapPeakBytes = HeapWatch::peakDuring([&] { reading.read = amf::Packet::read(reply, records); });
    reading.nanoseconds = timer.nsecsElapsed();
    return reading;
}

std::optional<std::string> brokenPromise(const QByteArray& reply)
{
    return brokenEither(reply, false);
}

std::optional<std::string> brokenPromiseInTime(const QByteArray& reply)
{
    return brokenEither(reply, true);
}

} // namespace property
