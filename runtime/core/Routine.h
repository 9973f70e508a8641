#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

#include "runtime/core/RoutineFrames.h"
#include "runtime/core/Time.h"

namespace rt {

/// What a suspended Routine waits for.
enum class WaitKind { NextFrame, GameSeconds, RealSeconds, EndOfFrame };

/// The shared state of one started Routine and of the Routines it awaits (nested).
struct RoutineState {
    WaitKind wait = WaitKind::NextFrame;
    double until = 0;             ///< time (game or real) at which a seconds wait ends
    int64_t suspendedFrame = 0;   ///< frame in which it last suspended
    std::coroutine_handle<> leaf; ///< the innermost Routine, the one to resume
    bool done = false;
    const Time* clock = nullptr;  ///< the owning world's clocks
};

/// A suspendable sequence written as a C++20 coroutine:
///   Routine Blink() { co_await seconds(0.1f); ... co_await nextFrame(); co_await Other(); }
/// A behaviour starts it with startRoutine(), which runs it at once up to its first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;
        std::coroutine_handle<> continuation;  ///< the Routine awaiting this one, if nested

        static void* operator new(std::size_t size) { return RoutineFrames::allocate(size); }
        static void operator delete(void* frame, std::size_t size) { RoutineFrames::release(frame, size); }

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                promise_type& p = h.promise();
                if (p.continuation) {
                    p.state->leaf = p.continuation;
                    return p.continuation;
                }
                p.state->done = true;
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    bool valid() const { return static_cast<bool>(handle_); }
    Handle release() { return std::exchange(handle_, {}); }

    // Awaiting a Routine runs it inside the caller and resumes the caller when it ends.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> caller) noexcept {
        promise_type& child = handle_.promise();
        child.state = caller.promise().state;
        child.continuation = caller;
        child.state->leaf = handle_;
        return handle_;
    }
    void await_resume() const noexcept {}

private:
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

/// The awaitable of one wait; made by the functions below.
struct WaitFor {
    WaitKind kind;
    float seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

/// Waits this many seconds of game time (stops while the time scale is 0).
inline WaitFor seconds(float s) { return {WaitKind::GameSeconds, s}; }
/// Waits this many real seconds, whatever the time scale.
inline WaitFor realSeconds(float s) { return {WaitKind::RealSeconds, s}; }
/// Waits until the next frame's Routine step.
inline WaitFor nextFrame() { return {WaitKind::NextFrame, 0}; }
/// Waits until the end of this frame, after the late steps.
inline WaitFor endOfFrame() { return {WaitKind::EndOfFrame, 0}; }

/// Identifies one started Routine, to stop it. Zero means none.
struct RoutineId {
    uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    bool operator==(const RoutineId&) const = default;
};

}  // namespace rt
