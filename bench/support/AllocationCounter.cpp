// Replaces the global operator new of the benchmark program to count allocations; kept in its
// own file so the compiler never sees a replaced new paired with an inlined delete.
#include "bench/support/AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> allocations{0};
thread_local long threadAllocations = 0;
}

long allocationCount() { return allocations.load(); }
long allocationCountOnThisThread() { return threadAllocations; }

void* operator new(std::size_t size) {
    ++allocations;
    ++threadAllocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
