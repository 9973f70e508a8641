/*
 * Carries a shot to its destination and ends it there or when it is shot down.
 * PathedProjectileSpawner spawns it inactive, calls Initalize and only then activates it, so
 * update has a goal from its first frame. Both endings go through vanish.
 */
#include "enemies/PathedProjectile.h"

#include "player/Player.h"
#include "player/weapons/Projectile.h"
#include "runtime/core/Entity.h"
#include "runtime/core/Time.h"
#include "runtime/core/World.h"
#include "session/GameManager.h"
#include "session/SoundManager.h"
#include "world/SpawnSystemHelper.h"

namespace {
constexpr float kArrivedSquared = 0.01f;  // within 0.1 units it has arrived
}

void PathedProjectile::Initalize(rt::Entity* destination, float speed) {
    _destination = destination;
    _speed = speed;
}

void PathedProjectile::update() {
    // Without a destination the shot stays where it is. The goal's position is read anew each
    // frame, so a moving goal is followed.
    rt::Entity* goal = _destination.get();
    if (!goal) return;
    entity().setPosition(rt::Vec2::moveTowards(entity().position().xy(), goal->position().xy(), _speed * time().deltaTime));
    // Measured after the step, so a shot that arrives vanishes in the same frame.
    const rt::Vec2 left = goal->position().xy() - entity().position().xy();
    if (left.x * left.x + left.y * left.y <= kArrivedSquared) vanish();
}

void PathedProjectile::TakeDamage(int /*damage*/, rt::Vec2 /*force*/, rt::Entity* instigator, rt::Vec3 /*hitPoint*/) {
    // A shot that has already vanished ignores further hits, so its points and effect come only
    // once.
    if (!canBeKill || entity().destroyed() || !entity().activeInHierarchy()) return;
    vanish();
    SoundManager::PlaySfx(soundDestroy, soundDestroyVolume);
    // The instigator is expected to be the bullet, not the shooter; points need a bullet whose
    // Owner is a Player.
    const auto* shot = instigator ? instigator->get<Projectile>() : nullptr;
    const bool byTheCharacter = shot && shot->Owner && shot->Owner->get<Player>();
    if (byTheCharacter && pointToGivePlayer != 0 && GameManager::Instance) GameManager::Instance->AddPoint(pointToGivePlayer);
}

// Back to the pool it came from (a shot placed by hand is destroyed), its effect from the pool too.
void PathedProjectile::vanish() {
    SpawnSystemHelper::Spawn(world(), DestroyEffect, entity().position());
    SpawnSystemHelper::Retire(entity());
}
