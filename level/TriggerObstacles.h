#pragma once
#include <vector>

#include "runtime/core/EntityRef.h"
#include "session/TriggerEvent.h"

/// Wakes prepared hazards when the character first enters its trigger: until then every behaviour
/// of each target is switched off, and the targets are hidden with `disableTargetOnStart`.
class TriggerObstacles final : public TriggerEvent {
public:
    std::vector<rt::EntityRef> targets;
    bool disableTargetOnStart = true;
    bool isWorked = false;  ///< woken already

    void awake() override;
    /// The character entered the trigger: the targets come out and start working, once.
    void OnContactPlayer() override;
};
