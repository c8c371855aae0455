#include "HeapWatch.h"

#include <algorithm>

#if defined(__SANITIZE_ADDRESS__)
#define TAVLO_SANITIZED_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TAVLO_SANITIZED_HEAP 1
#endif
#endif

#ifdef TAVLO_SANITIZED_HEAP
// The sanitizers' allocator answers these, and only clang has their header.
#if __has_include(<sanitizer/allocator_interface.h>)
#include <sanitizer/allocator_interface.h>
#else
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, std::size_t),
                                                         void (*)(const volatile void*));
extern "C" std::size_t __sanitizer_get_allocated_size(const volatile void*);
#endif
#else
#include <cerrno>
#include <malloc.h>
#endif

namespace {

// Read and written by the allocator's functions, so never allocated themselves.
__attribute__((tls_model("initial-exec"))) thread_local bool watching = false;
__attribute__((tls_model("initial-exec"))) thread_local long long held = 0;
__attribute__((tls_model("initial-exec"))) thread_local long long peak = 0;

void add(long long bytes)
{
    if (watching)
        peak = std::max(peak, held += bytes);
}

void remove(long long bytes)
{
    if (watching)
        held -= bytes;
}

#ifdef TAVLO_SANITIZED_HEAP

/// The sanitizers' allocator lays blocks out its own way; this is what the C library's would take.
long long blockOf(std::size_t size)
{
    return std::max<long long>(32, (static_cast<long long>(size) + 8 + 15) / 16 * 16);
}

void allocated(const volatile void*, std::size_t size)
{
    add(blockOf(size));
}

void freed(const volatile void* block)
{
    remove(blockOf(__sanitizer_get_allocated_size(block)));
}

bool install()
{
    return __sanitizer_install_malloc_and_free_hooks(&allocated, &freed) != 0;
}

#else

/// A block's header and what it may use after it.
long long blockOf(void* block)
{
    return block ? static_cast<long long>(malloc_usable_size(block)) + 8 : 0;
}

bool install()
{
    return true;
}

#endif

} // namespace

bool HeapWatch::sees()
{
    static const bool installed = install();
    return installed;
}

void HeapWatch::start()
{
    sees();
    held = peak = 0;
    watching = true;
}

long long HeapWatch::stop()
{
    watching = false;
    return peak;
}

#ifndef TAVLO_SANITIZED_HEAP

// The allocator's functions, before the C library's, whose own they call.
extern "C" {
void* __libc_malloc(std::size_t size);                          // NOLINT(bugprone-reserved-identifier)
void* __libc_calloc(std::size_t count, std::size_t size);       // NOLINT(bugprone-reserved-identifier)
void* __libc_realloc(void* block, std::size_t size);            // NOLINT(bugprone-reserved-identifier)
void* __libc_memalign(std::size_t alignment, std::size_t size); // NOLINT(bugprone-reserved-identifier)
void __libc_free(void* block);                                  // NOLINT(bugprone-reserved-identifier)

namespace {

void* counted(void* block)
{
    add(blockOf(block));
    return block;
}

// Both ways of resizing a block come here, so that a size of nothing is the C library's to handle.
void* resized(void* block, std::size_t size)
{
    const long long before = blockOf(block);
    void* moved = __libc_realloc(block, size);
    if (!moved) { // a size of nothing frees the block; a failure keeps it
        remove(size == 0 ? before : 0);
    } else if (moved != block) { // both are held for a moment
        add(blockOf(moved));
        remove(before);
    } else {
        remove(before);
        add(blockOf(moved));
    }
    return moved;
}

} // namespace

// NOLINTBEGIN(readability-inconsistent-declaration-parameter-name,misc-use-anonymous-namespace)
__attribute__((visibility("default"))) void* malloc(std::size_t size)
{
    return counted(__libc_malloc(size));
}

__attribute__((visibility("default"))) void* calloc(std::size_t count, std::size_t size)
{
    return counted(__libc_calloc(count, size));
}

__attribute__((visibility("default"))) void* realloc(void* block, std::size_t size)
{
    return resized(block, size);
}

__attribute__((visibility("default"))) void* reallocarray(void* block, std::size_t count, std::size_t size)
{
    if (size != 0 && count > std::size_t(-1) / size) {
        errno = ENOMEM;
        return nullptr;
    }
    return resized(block, count * size);
}

__attribute__((visibility("default"))) void* memalign(std::size_t alignment, std::size_t size)
{
    return counted(__libc_memalign(alignment, size));
}

__attribute__((visibility("default"))) void* aligned_alloc(std::size_t alignment, std::size_t size)
{
    return counted(__libc_memalign(alignment, size));
}

__attribute__((visibility("default"))) int posix_memalign(void** block, std::size_t alignment,
                                                          std::size_t size)
{
    if (alignment % sizeof(void*) != 0 || (alignment & (alignment - 1)) != 0)
        return EINVAL;
    *block = counted(__libc_memalign(alignment, size));
    return *block || size == 0 ? 0 : ENOMEM;
}

__attribute__((visibility("default"))) void* valloc(std::size_t size)
{
    return counted(__libc_memalign(4096, size));
}

__attribute__((visibility("default"))) void* pvalloc(std::size_t size)
{
    return counted(__libc_memalign(4096, (size + 4095) / 4096 * 4096));
}

__attribute__((visibility("default"))) void free(void* block)
{
    remove(blockOf(block));
    __libc_free(block);
}
// NOLINTEND(readability-inconsistent-declaration-parameter-name,misc-use-anonymous-namespace)
}

#endif
