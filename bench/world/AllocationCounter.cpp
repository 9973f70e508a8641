#include "bench/world/AllocationCounter.h"

#include <cstdlib>
#include <new>

// Kept in a file of its own so that no caller sees these inlined next to the library's own pairs.
namespace {
size_t allocations = 0;
}

size_t allocationCount() { return allocations; }

void* operator new(size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, size_t) noexcept { std::free(p); }
