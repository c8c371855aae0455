#pragma once

#include <cstddef>

/// What the program holds of the heap while a piece of work runs: the most it held beyond what it held
/// before, at any moment of the work. Each block is counted as the C library's allocator lays it out, with
/// its header and rounding, so that a million small blocks cost what they would on a phone. It sees every
/// block that the work's thread allocates and frees, through the sanitizers' allocator where they run, and
/// otherwise through the allocator's functions, which this program puts before the C library's. One piece of
/// work at a time.
class HeapWatch {
public:
    template <typename Work>
    static long long peakDuring(Work&& work)
    {
        start();
        work();
        return stop();
    }

    /// Whether blocks are seen at all in this build.
    static bool sees();

private:
    static void start();
    static long long stop();
};
