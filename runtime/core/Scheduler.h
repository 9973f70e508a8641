#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/Routine.h"
#include "runtime/core/Time.h"

namespace rt {

class Behaviour;
struct OperationInfo;

/// The world's Routines and its calls by name (single and repeating), each owned by a behaviour.
class Scheduler {
public:
    explicit Scheduler(const Time& clock);
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    /// Runs the Routine at once up to its first wait; a zero id when it ended inside the call.
    RoutineId start(Behaviour& owner, Routine routine);
    void stop(RoutineId id);
    void stopAll(const Behaviour& owner);
    size_t runningCount() const;

    /// Schedules the owner's operation after `delay` game seconds (then every `rate` seconds when
    /// rate > 0). An unknown operation is logged and not scheduled.
    void invoke(Behaviour& owner, std::string_view operation, float delay, float rate);
    void cancelInvoke(const Behaviour& owner, std::string_view operation);
    void cancelAllInvokes(const Behaviour& owner);
    bool isInvoking(const Behaviour& owner, std::string_view operation) const;
    bool isInvoking(const Behaviour& owner) const;

    /// Resumes the Routines whose waits ran out, then runs the calls that fell due.
    void runDue();
    /// Resumes the Routines waiting for the end of this frame.
    void runEndOfFrame();
    /// Stops everything a behaviour owns: it is being destroyed.
    void forget(const Behaviour& owner);

private:
    struct Entry {
        uint64_t id;
        Behaviour* owner;
        Routine::Handle top;
        std::unique_ptr<RoutineState> state;
        bool running = false;
        bool dead = false;
    };
    struct Call {
        Behaviour* owner;
        const OperationInfo* operation;
        double due;
        float rate;
        bool dead = false;
    };

    bool due(const RoutineState& s, bool endOfFrame) const;
    void resume(size_t index);
    void kill(Entry& e);
    void compact();
    std::unique_ptr<RoutineState> takeState();

    const Time& clock_;
    std::vector<Entry> entries_;
    std::vector<Call> calls_;
    std::vector<std::unique_ptr<RoutineState>> spareStates_;  // of ended Routines, for the next ones
    uint64_t nextId_ = 1;
    int depth_ = 0;  // >0 while a Routine or call runs: entries are only marked dead, not removed
};

}  // namespace rt
