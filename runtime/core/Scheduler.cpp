/*
 * Keeps started Routines and timed calls in two vectors, runs what is due at two points of the
 * frame and drops what has ended. Running code can start, stop or schedule more, so passes go by
 * index and stopping only marks an entry dead. compact() erases dead entries once depth_ is back
 * to zero. Each entry owns its outermost coroutine frame, and the state beside it names the
 * innermost one to resume.
 */
#include "runtime/core/Scheduler.h"

#include <algorithm>

#include "runtime/core/Behaviour.h"
#include "runtime/core/Entity.h"
#include "runtime/core/Log.h"
#include "runtime/core/TypeInfo.h"

namespace rt {
namespace {
// Room made up front, so a level's Routines and timed calls start without reaching the heap.
constexpr size_t kReservedRoutines = 256;
constexpr size_t kReservedCalls = 64;
}  // namespace

Scheduler::Scheduler(const Time& clock) : clock_(clock) {
    entries_.reserve(kReservedRoutines);
    calls_.reserve(kReservedCalls);
    spareStates_.reserve(kReservedRoutines);
    for (size_t i = 0; i < kReservedRoutines / 2; ++i) spareStates_.push_back(std::make_unique<RoutineState>());
}

Scheduler::~Scheduler() {
    // Destroying the outermost frame also destroys the Routine objects held in it, and with them
    // the nested frames.
    for (Entry& e : entries_)
        if (e.top) e.top.destroy();
}

RoutineId Scheduler::start(Behaviour& owner, Routine routine) {
    if (!routine.valid()) return {};
    // release() hands the frame to the entry, so the parameter's destructor leaves it alone.
    Entry e{nextId_++, &owner, routine.release(), takeState()};
    e.state->clock = &clock_;
    e.state->leaf = e.top;
    e.top.promise().state = e.state.get();
    entries_.push_back(std::move(e));
    const size_t index = entries_.size() - 1;
    const uint64_t id = entries_[index].id;
    resume(index);
    // Read again by index, as the Routine may have started others and moved the entries.
    return entries_[index].dead ? RoutineId{} : RoutineId{id};
}

void Scheduler::resume(size_t index) {
    // While this is above zero compact() does nothing, so the index stays right even if the
    // Routine leads to forget().
    ++depth_;
    entries_[index].running = true;
    std::coroutine_handle<> leaf = entries_[index].state->leaf;
    leaf.resume();
    Entry& e = entries_[index];  // the vector may have grown inside the Routine
    e.running = false;
    if (e.state->done) e.dead = true;
    // Also finishes a stop made from inside the Routine: running is now false, so kill() can
    // destroy the frame.
    if (e.dead) kill(e);
    --depth_;
}

void Scheduler::kill(Entry& e) {
    e.dead = true;
    if (e.running || !e.top) return;  // a Routine stopping itself is destroyed when it suspends
    e.top.destroy();
    e.top = {};
}

void Scheduler::stop(RoutineId id) {
    for (Entry& e : entries_)
        if (e.id == id.value && !e.dead) kill(e);
}

void Scheduler::stopAll(const Behaviour& owner) {
    for (Entry& e : entries_)
        if (e.owner == &owner && !e.dead) kill(e);
}

// Counts suspended Routines too, as long as they have not ended or been stopped.
size_t Scheduler::runningCount() const {
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.dead; }));
}

bool Scheduler::due(const RoutineState& s, bool endOfFrame) const {
    // No frame check here, so a wait begun in this frame ends in this frame.
    if (endOfFrame) return s.wait == WaitKind::EndOfFrame;
    if (s.suspendedFrame >= clock_.frameCount) return false;  // never resumed in the frame it waited in
    switch (s.wait) {
        case WaitKind::NextFrame: return true;
        // The margin absorbs float rounding: a wait until 2.5 ends at a clock of 2.4999995 instead
        // of a frame later.
        case WaitKind::GameSeconds: return static_cast<double>(clock_.time) >= s.until - 1e-6;
        case WaitKind::RealSeconds: return static_cast<double>(clock_.unscaledTime) >= s.until - 1e-6;
        case WaitKind::EndOfFrame: return false;
    }
    return false;
}

void Scheduler::runDue() {
    // Fixed before the loop: Routines started during the pass have already run to their first
    // wait.
    const size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i)
        if (!entries_[i].dead && due(*entries_[i].state, false)) resume(i);

    const size_t m = calls_.size();
    for (size_t i = 0; i < m; ++i) {
        Call& c = calls_[i];
        if (c.dead || static_cast<double>(clock_.time) < c.due - 1e-6) continue;
        // Copied out because the operation may call invoke(), which can move calls_ and leave c
        // dangling.
        Behaviour* owner = c.owner;
        const OperationInfo* op = c.operation;
        // Steps from the due time, not the clock, so lateness does not add up: due 1.0 at rate
        // 0.5, run at 1.02, is next due at 1.5. A call runs at most once per pass, however late it
        // is.
        if (c.rate > 0) c.due += c.rate;
        else c.dead = true;
        // An inactive owner misses the call; a single one is used up, a repeating one moves on.
        if (owner->entity().activeInHierarchy()) {
            ++depth_;
            op->call(*owner, {});
            --depth_;
        }
    }
    compact();
}

void Scheduler::runEndOfFrame() {
    const size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i)
        if (!entries_[i].dead && due(*entries_[i].state, true)) resume(i);
    compact();
}

std::unique_ptr<RoutineState> Scheduler::takeState() {
    if (spareStates_.empty()) return std::make_unique<RoutineState>();
    std::unique_ptr<RoutineState> state = std::move(spareStates_.back());
    spareStates_.pop_back();
    *state = {};
    return state;
}

void Scheduler::compact() {
    if (depth_ > 0) return;
    // States are saved for reuse before the erase below would free them.
    for (Entry& e : entries_)
        if (e.dead && !e.top && e.state) spareStates_.push_back(std::move(e.state));
    std::erase_if(entries_, [](const Entry& e) { return e.dead && !e.top; });
    std::erase_if(calls_, [](const Call& c) { return c.dead; });
}

void Scheduler::invoke(Behaviour& owner, std::string_view operation, float delay, float rate) {
    const OperationInfo* op = owner.type() ? owner.type()->operation(operation) : nullptr;
    if (!op) {
        Log::error("Invoke: " + (owner.type() ? owner.type()->name : std::string("an unregistered behaviour")) +
                   " has no operation \"" + std::string(operation) + "\"");
        return;
    }
    // A negative delay counts as zero; even then the call waits for a runDue() pass.
    calls_.push_back({&owner, op, static_cast<double>(clock_.time) + std::max(0.0f, delay), rate});
}

void Scheduler::cancelInvoke(const Behaviour& owner, std::string_view operation) {
    // Only marked, since runDue() may be walking calls_ at this moment.
    for (Call& c : calls_)
        if (c.owner == &owner && c.operation->name == operation) c.dead = true;
}

void Scheduler::cancelAllInvokes(const Behaviour& owner) {
    for (Call& c : calls_)
        if (c.owner == &owner) c.dead = true;
}

bool Scheduler::isInvoking(const Behaviour& owner, std::string_view operation) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) {
        return !c.dead && c.owner == &owner && c.operation->name == operation;
    });
}

bool Scheduler::isInvoking(const Behaviour& owner) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) { return !c.dead && c.owner == &owner; });
}

// Called from inside a running Routine or call, this leaves dead entries behind for the compact()
// that ends the pass.
void Scheduler::forget(const Behaviour& owner) {
    stopAll(owner);
    cancelAllInvokes(owner);
    compact();
}

}  // namespace rt
