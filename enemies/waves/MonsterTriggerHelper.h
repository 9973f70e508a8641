#pragma once
#include <vector>

#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"

/// An ambush: its monsters are hidden and its bodies held in place until the character enters the
/// trigger; then the monsters show and the bodies drop one after another. Once.
class MonsterTriggerHelper final : public rt::Behaviour {
public:
    std::vector<rt::EntityRef> Monsters;       ///< hidden until the trigger
    std::vector<rt::EntityRef> rigidbodyObjs;  ///< entities whose rigid bodies are held, then dropped
    float delayActiveRigidbody = 0.1f;         ///< seconds between two dropped bodies
    bool isWorked = false;

    void awake() override;
    void onTriggerEnter(rt::Collider& other) override;

private:
    rt::Routine hideMonsters();
    rt::Routine dropBodies();
    void setKinematic(const rt::EntityRef& holder, bool kinematic);
};
