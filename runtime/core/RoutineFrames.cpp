/*
 * Serves coroutine frames from free lists by size class, then from the current slab, and from the
 * heap above 2 KiB. One pool serves every caller without a lock, so frames must not be made or
 * ended on two threads at once. Slabs stay until the program exits.
 */
#include "runtime/core/RoutineFrames.h"

#include <array>
#include <memory>
#include <new>
#include <vector>

namespace rt {
namespace {

constexpr std::size_t kGranule = 64;            // block sizes are multiples of this
constexpr std::size_t kClasses = 32;            // frames up to 2 KiB are pooled, larger ones go to the heap
constexpr std::size_t kSlabBytes = 256 * 1024;  // a few hundred Routines at once

struct FreeBlock {
    FreeBlock* next;
};

struct Pool {
    std::array<FreeBlock*, kClasses> free{};
    std::vector<std::unique_ptr<std::byte[]>> slabs;
    std::byte* cursor = nullptr;
    std::size_t left = 0;
};

Pool& pool() {
    static Pool p;
    return p;
}

// Sizes 1 to 64 give class 0, 65 gives 1 and 2048 gives 31; 2049 gives 32, which is past the pool.
std::size_t classOf(std::size_t size) { return size == 0 ? 0 : (size - 1) / kGranule; }

}  // namespace

void* RoutineFrames::allocate(std::size_t size) {
    const std::size_t c = classOf(size);
    if (c >= kClasses) return ::operator new(size);
    Pool& p = pool();
    if (FreeBlock* b = p.free[c]) {
        p.free[c] = b->next;
        return b;
    }
    const std::size_t bytes = (c + 1) * kGranule;
    if (p.left < bytes) {
        p.slabs.push_back(std::make_unique<std::byte[]>(kSlabBytes));
        p.cursor = p.slabs.back().get();
        p.left = kSlabBytes;
    }
    void* block = p.cursor;
    p.cursor += bytes;
    p.left -= bytes;
    return block;
}

// The size must match the one allocated, since it alone picks the list or the heap.
void RoutineFrames::release(void* frame, std::size_t size) {
    const std::size_t c = classOf(size);
    if (c >= kClasses) {
        ::operator delete(frame);
        return;
    }
    Pool& p = pool();
    auto* b = static_cast<FreeBlock*>(frame);
    b->next = p.free[c];
    p.free[c] = b;
}

}  // namespace rt
