#pragma once

#include <QByteArray>

/// What each fuzzer does with one input.
void fuzz(const QByteArray& input);

inline void require(bool holds, const char* promise)
{
    if (!holds)
        qFatal("broken: %s", promise);
}

// NOLINTNEXTLINE(misc-definitions-in-headers): each fuzzer is one source file
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size)
{
    fuzz(QByteArray::fromRawData(data, qsizetype(size))); // no copy, so that a read past the end is caught
    return 0;
}
