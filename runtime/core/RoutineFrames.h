#pragma once
#include <cstddef>

namespace rt {

/// Where Routines keep their coroutine frames: blocks of a few sizes cut from large slabs and
/// handed out again when a Routine ends, so starting one in a frame does not reach the heap.
class RoutineFrames {
public:
    static void* allocate(std::size_t size);
    static void release(void* frame, std::size_t size);
};

}  // namespace rt
