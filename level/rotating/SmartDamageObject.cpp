#include "level/rotating/SmartDamageObject.h"

#include "runtime/core/Entity.h"
#include "runtime/core/World.h"
#include "runtime/data/Instantiate.h"
#include "session/SoundManager.h"
#include "world/SpawnSystemHelper.h"

// Hurt effects come from the pool, so that a hit makes nothing new; the one break makes its debris.
void SmartDamageObject::start() {
    currentHealth = health;
    if (HurtEffect && SpawnSystemHelper::instance) SpawnSystemHelper::instance->PreloadIfMissing(HurtEffect, 1);
}

void SmartDamageObject::TakeDamage(int damage, rt::Vec2, rt::Entity*, rt::Vec3) {
    if (!isActiveAndEnabled() || isDead || !canBeHit) return;
    currentHealth -= static_cast<float>(damage);
    if (currentHealth > 0) {
        SoundManager::PlaySfx(hurtSound);
        showHurt();
        return;
    }
    isDead = true;
    SoundManager::PlaySfx(deadSound);
    if (DestroyEffect)
        if (rt::Entity* debris = rt::instantiateOrLog(world(), *DestroyEffect, nullptr, entity().position()))
            debris->setEulerAngles(entity().eulerAngles());
    world().destroy(entity());
}

void SmartDamageObject::showHurt() const {
    SpawnSystemHelper* pool = SpawnSystemHelper::instance;
    if (!HurtEffect || !pool) return;
    if (rt::Entity* shown = pool->GetNextObject(HurtEffect, entity().position().xy(), true))
        shown->setEulerAngles(entity().eulerAngles());
}
