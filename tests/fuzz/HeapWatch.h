#pragma once

#include <algorithm>
#include <cstddef>

// The sanitizers' allocator answers these. Every build compiles the fuzzers, and only clang has the header.
#if __has_include(<sanitizer/allocator_interface.h>)
#include <sanitizer/allocator_interface.h>
#else
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, std::size_t),
                                                         void (*)(const volatile void*));
extern "C" std::size_t __sanitizer_get_allocated_size(const volatile void*);
#endif

/// What the program holds of the heap while a piece of work runs, as the sanitizers' allocator hands out each
/// block: the most it held beyond what it held before, at any moment of the work. Blocks are counted as the C
/// library's allocator would lay them out, with a header each and rounded to 16 bytes, so that a million
/// small blocks cost what they would on a phone. One piece of work at a time, on one thread.
class HeapWatch {
public:
    template <typename Work>
    static std::size_t peakDuring(Work&& work)
    {
        static const bool installed = __sanitizer_install_malloc_and_free_hooks(&allocated, &freed) != 0;
        if (!installed)
            return 0;
        s_held = s_peak = 0;
        s_watching = true;
        work();
        s_watching = false;
        return std::size_t(s_peak);
    }

    /// What a block of `size` bytes takes.
    static constexpr long long blockOf(std::size_t size)
    {
        return std::max<long long>(32, (static_cast<long long>(size) + 8 + 15) / 16 * 16);
    }

private:
    static void allocated(const volatile void*, std::size_t size)
    {
        if (s_watching)
            s_peak = std::max(s_peak, s_held += blockOf(size));
    }
    static void freed(const volatile void* block)
    {
        if (s_watching)
            s_held -= blockOf(__sanitizer_get_allocated_size(block));
    }

    static inline bool s_watching = false;
    static inline long long s_held = 0;
    static inline long long s_peak = 0;
};
