// Peak heap measurement for benchmarks: replaces the global operator new/delete of the program.
// Include it in exactly one source file of a benchmark program (the replacement must exist once).
#pragma once

#include <algorithm>
#include <cstdlib>
#include <malloc.h>
#include <new>

namespace heapmeter {

// On only while one measured step runs, so that setting up and timing cost nothing extra.
inline bool counting = false;
inline long long inUse = 0;
inline long long peak = 0;

inline void countAllocation(void* block) {
    if (counting && block != nullptr) {
        inUse += static_cast<long long>(malloc_usable_size(block));
        peak = std::max(peak, inUse);
    }
}

inline void countRelease(void* block) {
    if (counting && block != nullptr) {
        inUse -= static_cast<long long>(malloc_usable_size(block));
    }
}

} // namespace heapmeter

// The most heap in use at one time while step runs, in bytes; what was allocated before the
// step started counts as nothing.
template <typename Step>
long long PeakHeapOf(Step&& step) {
    heapmeter::inUse = 0;
    heapmeter::peak = 0;
    heapmeter::counting = true;
    step();
    heapmeter::counting = false;
    return heapmeter::peak;
}

// Kept out of line: inlined into callers, the compiler would pair the free() below with a
// new-expression and warn about a mismatch that the replacement itself rules out.
[[gnu::noinline]] void* operator new(std::size_t size) {
    void* block = std::malloc(size == 0 ? 1 : size);
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    heapmeter::countAllocation(block);
    return block;
}
[[gnu::noinline]] void operator delete(void* block) noexcept {
    heapmeter::countRelease(block);
    std::free(block);
}
[[gnu::noinline]] void operator delete(void* block, std::size_t) noexcept {
    operator delete(block);
}
