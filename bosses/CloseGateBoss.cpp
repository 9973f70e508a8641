/*
 * Slides a gate vertically to one end of its travel once a character's entry or a direct call sets
 * `active`, which is never cleared here.
 */
#include "bosses/CloseGateBoss.h"

#include "player/Player.h"
#include "runtime/core/Entity.h"
#include "runtime/physics/Collider.h"
#include "session/SoundManager.h"

namespace {
constexpr float kStepPerFrame = 0.1f;  // a fixed slide per frame, not per second
}

void CloseGateBoss::onTriggerEnter(rt::Collider& other) {
    if (openManual || active || !other.entity().get<Player>()) return;
    ActiveTheGate();
}

void CloseGateBoss::ActiveTheGate() {
    if (active) return;
    active = true;
    SoundManager::PlaySfx(sound);
}

void CloseGateBoss::update() {
    rt::Entity* gate = TheGate.get();
    if (!active || !gate) return;
    // The end is measured from this entity, not the gate: from 3 to -3 takes 60 frames.
    const float end = entity().position().y + (moveType == MoveType::Up2Down ? bottomLocalPos : topLocalPos);
    const rt::Vec2 at = gate->position().xy();
    gate->setPosition(rt::Vec2::moveTowards(at, {at.x, end}, kStepPerFrame));
}
