/*
 * Forwards a behaviour's requests to its entity's world: time, random numbers, and the scheduler
 * that holds routines and delayed calls. These paths go through entity_, so the behaviour must be
 * attached first; call() needs only type_, which is null for an unregistered class.
 */
#include "runtime/core/Behaviour.h"

#include "runtime/core/Entity.h"
#include "runtime/core/TypeRegistry.h"
#include "runtime/core/World.h"

namespace rt {

World& Behaviour::world() const { return entity_->world(); }
const Time& Behaviour::time() const { return entity_->world().time(); }
Random& Behaviour::random() const { return entity_->world().random(); }

const TypeInfo* Behaviour::findType(const std::type_info& t) { return TypeRegistry::global().find(std::type_index(t)); }

void Behaviour::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    // Set before the world is told, so code it runs in response already sees the new value.
    enabled_ = enabled;
    world().setBehaviourEnabled(*this, enabled);
}

bool Behaviour::isActiveAndEnabled() const { return enabled_ && live_; }

RoutineId Behaviour::startRoutine(Routine routine) {
    // Refused starts return an empty id. The enabled flag is not checked here, only the entity's
    // state.
    if (!entity_->activeInHierarchy() || entity_->destroyed()) return {};
    return world().scheduler().start(*this, std::move(routine));
}

void Behaviour::stopRoutine(RoutineId id) { world().scheduler().stop(id); }
void Behaviour::stopAllRoutines() { world().scheduler().stopAll(*this); }

void Behaviour::invoke(std::string_view operation, float delay) { world().scheduler().invoke(*this, operation, delay, 0); }
void Behaviour::invokeRepeating(std::string_view operation, float delay, float rate) {
    // A rate of zero or less becomes 0, the value invoke passes for a single call.
    world().scheduler().invoke(*this, operation, delay, rate > 0 ? rate : 0);
}
void Behaviour::cancelInvoke(std::string_view operation) { world().scheduler().cancelInvoke(*this, operation); }
void Behaviour::cancelInvoke() { world().scheduler().cancelAllInvokes(*this); }
bool Behaviour::isInvoking(std::string_view operation) const { return world().scheduler().isInvoking(*this, operation); }
bool Behaviour::isInvoking() const { return world().scheduler().isInvoking(*this); }

// True means the operation was found and run; it says nothing about its outcome.
bool Behaviour::call(std::string_view operation, const Value& arg) {
    const OperationInfo* op = type_ ? type_->operation(operation) : nullptr;
    if (!op) return false;
    op->call(*this, arg);
    return true;
}

}  // namespace rt
