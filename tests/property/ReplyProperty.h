#pragma once

#include "platform/amf/Packet.h"

#include <optional>
#include <string>

/// What every reading of a reply promises, typed or generic, whatever its bytes: the property that the reply
/// fuzzer checks on every input and the suite on the replies that it generates.
namespace property {

/// One reading of a reply, watched.
struct Reading {
    amf::Packet::Reading read;
    long long heapPeakBytes = 0; // the most that the heap held for it at any moment
    qint64 nanoseconds = 0;
};
Reading readWatched(const QByteArray& reply, amf::Reader::Records records);

/// What a reading may hold beside what it charged: the fault that ends it, and a few small blocks made and
/// dropped again in a conversion.
inline constexpr long long unchargedBytes = 4096;

/// The most that a reading or a writing back may take on the build with the sanitizers: per byte of the reply
/// or of what is written, per byte that the reading charged to its heap, and beside. The slowest of the
/// crafted replies took 195 ns a byte of the reply there; a reply of tens of thousands of small objects, each
/// block of which the sanitizers' allocator makes and frees slowly, took 38 ns a byte of its heap.
inline constexpr qint64 nanosecondsPerByte = 500;
inline constexpr qint64 nanosecondsPerHeapByte = 50;
inline constexpr qint64 nanosecondsAtLeast = 50'000'000;

/// The first promise that the readings of the reply break, or none: neither holds more of the heap than it
/// charged; both refuse it alike, unless one found it too large; and what both read is the same value,
/// the same records and the same bytes written back.
std::optional<std::string> brokenPromise(const QByteArray& reply);

/// The same, and the promises in time, which hold on the build with the sanitizers: a reading and a writing
/// back take time in step with the bytes, and at most a fixed time beside.
std::optional<std::string> brokenPromiseInTime(const QByteArray& reply);

} // namespace property
