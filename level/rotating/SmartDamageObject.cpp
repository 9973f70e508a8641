/*
 * Counts hits down from `health` and, when nothing is left, plays the break and destroys its
 * entity. start() fills the health and preloads the effects that showEffect() later takes from the
 * pool. Without a pool the object still takes damage and breaks, only without effects.
 */
#include "level/rotating/SmartDamageObject.h"

#include "runtime/core/Entity.h"
#include "runtime/core/World.h"
#include "session/SoundManager.h"
#include "world/SpawnSystemHelper.h"

// Both effects come from the pool, so that neither a hit nor the break makes anything new.
void SmartDamageObject::start() {
    currentHealth = health;
    if (SpawnSystemHelper* pool = SpawnSystemHelper::instance) {
        if (HurtEffect) pool->PreloadIfMissing(HurtEffect, 1);
        if (DestroyEffect) pool->PreloadIfMissing(DestroyEffect, 1);
    }
}

void SmartDamageObject::TakeDamage(int damage, rt::Vec2, rt::Entity*, rt::Vec3) {
    if (!isActiveAndEnabled() || isDead || !canBeHit) return;
    // From 50 health, hits of 20 leave 30, then 10, then -10: the third one breaks it.
    currentHealth -= static_cast<float>(damage);
    if (currentHealth > 0) {
        SoundManager::PlaySfx(hurtSound);
        showEffect(HurtEffect);
        return;
    }
    // Set before the entity is destroyed, so that any further hit on this object returns at the
    // top.
    isDead = true;
    SoundManager::PlaySfx(deadSound);
    showEffect(DestroyEffect);
    world().destroy(entity());
}

void SmartDamageObject::showEffect(const rt::TemplateRef& effect) const {
    SpawnSystemHelper* pool = SpawnSystemHelper::instance;
    if (!effect || !pool) return;
    // The effect takes over the entity's angles, so it lies the way the object did.
    if (rt::Entity* shown = pool->GetNextObject(effect, entity().position().xy(), true))
        shown->setEulerAngles(entity().eulerAngles());
}
