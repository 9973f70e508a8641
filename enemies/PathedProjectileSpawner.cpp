#include "enemies/PathedProjectileSpawner.h"

#include "enemies/PathedProjectile.h"
#include "runtime/core/Entity.h"
#include "runtime/core/Time.h"
#include "session/GameManager.h"
#include "session/SoundManager.h"
#include "world/SpawnSystemHelper.h"

namespace {
constexpr int kPooledShots = 3;    // shots of one spawner in flight at once
constexpr int kPooledEffects = 2;
}  // namespace

// Shots and their effect come from the pool, so firing makes nothing new in play.
void PathedProjectileSpawner::awake() {
    nextFireRate = time().time;
    SpawnSystemHelper::Preload(Projectile, kPooledShots);
    SpawnSystemHelper::Preload(SpawnEffect, kPooledEffects);
}

void PathedProjectileSpawner::update() {
    if (!GameManager::Instance || GameManager::Instance->State != GameState::Playing) return;
    if (time().time < nextFireRate + fireRate) return;
    nextFireRate = time().time;
    fire();
}

void PathedProjectileSpawner::fire() {
    const rt::Vec3 at = entity().position();
    if (rt::Entity* shot = SpawnSystemHelper::Spawn(world(), Projectile, at, false)) {
        if (auto* pathed = shot->get<PathedProjectile>()) pathed->Initalize(Destination.get(), speed);
        shot->setActive(true);
    }
    SpawnSystemHelper::Spawn(world(), SpawnEffect, at);
    SoundManager::PlaySfx(spawnSound, spawnSoundVolume);
}
