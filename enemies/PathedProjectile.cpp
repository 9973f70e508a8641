#include "enemies/PathedProjectile.h"

#include "player/Player.h"
#include "player/weapons/Projectile.h"
#include "runtime/core/Entity.h"
#include "runtime/core/Time.h"
#include "runtime/core/World.h"
#include "runtime/data/Instantiate.h"
#include "session/GameManager.h"
#include "session/SoundManager.h"

namespace {
constexpr float kArrivedSquared = 0.01f;  // within 0.1 units it has arrived
}

void PathedProjectile::Initalize(rt::Entity* destination, float speed) {
    _destination = destination;
    _speed = speed;
}

void PathedProjectile::update() {
    rt::Entity* goal = _destination.get();
    if (!goal) return;
    entity().setPosition(rt::Vec2::moveTowards(entity().position().xy(), goal->position().xy(), _speed * time().deltaTime));
    const rt::Vec2 left = goal->position().xy() - entity().position().xy();
    if (left.x * left.x + left.y * left.y <= kArrivedSquared) vanish();
}

void PathedProjectile::TakeDamage(int /*damage*/, rt::Vec2 /*force*/, rt::Entity* instigator, rt::Vec3 /*hitPoint*/) {
    if (!canBeKill || entity().destroyed()) return;
    vanish();
    SoundManager::PlaySfx(soundDestroy, soundDestroyVolume);
    const auto* shot = instigator ? instigator->get<Projectile>() : nullptr;
    const bool byTheCharacter = shot && shot->Owner && shot->Owner->get<Player>();
    if (byTheCharacter && pointToGivePlayer != 0 && GameManager::Instance) GameManager::Instance->AddPoint(pointToGivePlayer);
}

void PathedProjectile::vanish() {
    if (DestroyEffect) rt::instantiateOrLog(world(), *DestroyEffect, nullptr, entity().position());
    world().destroy(entity());
}
