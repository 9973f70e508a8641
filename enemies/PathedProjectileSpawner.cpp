#include "enemies/PathedProjectileSpawner.h"

#include "enemies/PathedProjectile.h"
#include "runtime/core/Entity.h"
#include "runtime/core/Time.h"
#include "runtime/data/Instantiate.h"
#include "session/GameManager.h"
#include "session/SoundManager.h"

void PathedProjectileSpawner::awake() { nextFireRate = time().time; }

void PathedProjectileSpawner::update() {
    if (!GameManager::Instance || GameManager::Instance->State != GameState::Playing) return;
    if (time().time < nextFireRate + fireRate) return;
    nextFireRate = time().time;
    fire();
}

void PathedProjectileSpawner::fire() {
    const rt::Vec3 at = entity().position();
    if (Projectile)
        if (rt::Entity* shot = rt::instantiateOrLog(world(), *Projectile, nullptr, at))
            if (auto* pathed = shot->get<PathedProjectile>()) pathed->Initalize(Destination.get(), speed);
    if (SpawnEffect) rt::instantiateOrLog(world(), *SpawnEffect, nullptr, at);
    SoundManager::PlaySfx(spawnSound, spawnSoundVolume);
}
