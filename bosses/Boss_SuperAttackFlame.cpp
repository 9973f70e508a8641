/*
 * Plays one ground flame per activation as a chain of delayed calls. Enabling clears what the last
 * flame left, moves the entity to the ground below the character and schedules the burst. The
 * burst opens the trigger box, starts the chosen effects and schedules the end, which stops them
 * and closes the box. A hit in between closes the box early.
 */
#include "bosses/Boss_SuperAttackFlame.h"

#include "player/Player.h"
#include "runtime/core/Entity.h"
#include "runtime/core/World.h"
#include "runtime/physics/BoxCollider2D.h"
#include "runtime/physics/Physics.h"
#include "runtime/render/ParticleEmitter.h"
#include "session/GameManager.h"
#include "session/SoundManager.h"

namespace {
constexpr float kProbeLift = 1;     // the ground is looked for from above the character's feet
constexpr float kProbeLength = 10;  // a character higher above the ground than this escapes
}

// Pooled: each activation is a new flame under the character.
void Boss_SuperAttackFlame::onEnable() {
    hitPlayer = false;
    // All three lists are switched off, not just the chosen one, so no effect shows before the
    // burst.
    for (const auto* list : {&FX1, &FX2, &FX3})
        for (const rt::EntityRef& system : *list)
            if (system) system->setActive(false);
    if (rt::BoxCollider2D* b = box()) b->setEnabled(false);
    const rt::Entity* character = GameManager::Instance ? GameManager::Instance->playerEntity() : nullptr;
    rt::Physics* physics = world().system<rt::Physics>();
    if (!character || !physics) return;
    // Starting 1 unit up with a length of 10, the ray finds ground down to 9 units below the
    // character's position.
    const rt::RaycastHit hit =
        physics->raycast(character->position().xy() + rt::Vec2{0, kProbeLift}, {0, -1}, kProbeLength, layerGround);
    if (!hit) return;  // stays where it was made and never bursts
    entity().setPosition(rt::Vec3(hit.point, 0));
    invoke("TurnOn", timeOn);
}

void Boss_SuperAttackFlame::TurnOn() {
    if (rt::BoxCollider2D* b = box()) b->setEnabled(true);
    for (const rt::EntityRef& system : chosen()) {
        if (!system) continue;
        system->setActive(true);
        setEmitting(system, true);
    }
    SoundManager::PlaySfx(sound);
    // With `timeOn` at 1, the box opens 1 s after activation and closes at 2 s.
    invoke("TurnOff", timeOn);
}

void Boss_SuperAttackFlame::TurnOff() {
    // Only the emission stops; these entities stay active until the next onEnable switches them
    // off.
    for (const rt::EntityRef& system : chosen()) setEmitting(system, false);
    setEmitting(beginParticSys, false);
    if (rt::BoxCollider2D* b = box()) b->setEnabled(false);
    if (beginParticSys) beginParticSys->setActive(false);
}

void Boss_SuperAttackFlame::onTriggerEnter(rt::Collider& other) {
    if (hitPlayer) return;
    auto* character = other.entity().get<Player>();
    // A character in hiding does not use up the hit: `hitPlayer` stays false and a later entry can
    // still hurt.
    if (!character || character->entity().layer() == rt::Layers::index("HidingZone")) return;
    character->TakeDamage(damage, {}, &entity(), {});
    hitPlayer = true;
    if (rt::BoxCollider2D* b = box()) b->setEnabled(false);
}

const std::vector<rt::EntityRef>& Boss_SuperAttackFlame::chosen() const {
    switch (effectChoose) {
    case EffectType::Effect2: return FX2;
    case EffectType::Effect3: return FX3;
    case EffectType::Effect1: break;
    }
    return FX1;
}

void Boss_SuperAttackFlame::setEmitting(const rt::EntityRef& system, bool on) const {
    if (auto* emitter = system ? system->get<rt::ParticleEmitter>() : nullptr) emitter->emitting = on;
}

rt::BoxCollider2D* Boss_SuperAttackFlame::box() const { return entity().get<rt::BoxCollider2D>(); }
