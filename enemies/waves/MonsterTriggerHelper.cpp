/*
 * Sets up an ambush in awake and springs it on the character's first entry. isWorked links the
 * two: it blocks later entries and tells the delayed hiding routine that it came too late.
 */
#include "enemies/waves/MonsterTriggerHelper.h"

#include "player/Player.h"
#include "runtime/core/Entity.h"
#include "runtime/physics/Collider.h"
#include "runtime/physics/Rigidbody2D.h"

namespace {
constexpr float kHideDelay = 0.1f;  // seconds: the monsters finish their own start first
}  // namespace

void MonsterTriggerHelper::awake() {
    startRoutine(hideMonsters());
    // Bodies are held at once, without the delay the monsters get, so they do not start falling.
    for (const rt::EntityRef& holder : rigidbodyObjs) setKinematic(holder, true);
}

rt::Routine MonsterTriggerHelper::hideMonsters() {
    co_await rt::seconds(kHideDelay);
    if (isWorked) co_return;  // entered already: the monsters stay out
    for (const rt::EntityRef& monster : Monsters)
        if (monster) monster->setActive(false);
}

void MonsterTriggerHelper::onTriggerEnter(rt::Collider& other) {
    if (isWorked || !other.entity().get<Player>()) return;
    // Set before anything is shown, because hideMonsters() may still be waiting and would hide the
    // monsters again.
    isWorked = true;
    for (const rt::EntityRef& monster : Monsters)
        if (monster) monster->setActive(true);
    startRoutine(dropBodies());
}

rt::Routine MonsterTriggerHelper::dropBodies() {
    for (const rt::EntityRef& holder : rigidbodyObjs) {
        setKinematic(holder, false);
        // The wait follows each drop, so the first body falls at once: three bodies at 0.1 s fall
        // at 0, 0.1 and 0.2 s.
        co_await rt::seconds(delayActiveRigidbody);
    }
}

void MonsterTriggerHelper::setKinematic(const rt::EntityRef& holder, bool kinematic) {
    rt::Rigidbody2D* body = holder ? holder->get<rt::Rigidbody2D>() : nullptr;
    if (!body) return;
    body->setKinematic(kinematic);
    if (kinematic) body->setVelocity({0, 0});  // held where it hangs
}
