/*
 * Counts chained sword swings and passes the count to the animator, then resolves hits when the
 * swing animation calls back. Attack() only raises currentCombo; the damage happens later in
 * Check4Hit(), and ComboEnd() must run before a finished combo can start again. Targets are found
 * through ICanTakeDamage, and a Projectile among them is turned round instead of hurt.
 */
#include "player/weapons/MeleeAttack.h"

#include "player/camera/CameraPlay.h"
#include "player/weapons/Projectile.h"
#include "runtime/anim/Animator.h"
#include "runtime/core/Entity.h"
#include "runtime/core/World.h"
#include "runtime/physics/Collider.h"
#include "runtime/physics/Physics.h"
#include "session/GameManager.h"
#include "session/GlobalValue.h"
#include "session/ICanTakeDamage.h"
#include "session/SoundManager.h"
#include "world/SpawnSystemHelper.h"

void MeleeAttack::start() { extraDamage = static_cast<int>(GlobalValue::UpgradeItemPower(UPGRADE_ITEM_TYPE::sword)); }

void MeleeAttack::update() {
    if (timer > 0) timer -= time().deltaTime;
}

void MeleeAttack::Attack() {
    // With combo at 2, two calls bring currentCombo to 1 and 2; a third is ignored until
    // ComboEnd() sets it back to 0.
    if (currentCombo + 1 > combo) return;
    currentCombo += 1;
    timer += comboTime;
    // The animation swings from this count and calls back the hit check and the combo's end.
    setComboParameter(currentCombo);
}

void MeleeAttack::Check4Hit() {
    rt::Physics* physics = world().system<rt::Physics>();
    if (!physics) return;
    const rt::Entity* centre = MeleePoint ? MeleePoint.get() : &entity();
    physics->overlapCircleAll(centre->position().xy(), areaSize, CollisionMask, found_);
    for (rt::Collider* c : found_) {
        rt::Entity& other = c->entity();
        auto* target = other.get<ICanTakeDamage>();
        // Colliders without ICanTakeDamage are passed over, so they do not use up the single hit
        // when multiDamage is false. A bullet needs that interface too to be deflected.
        if (!target) continue;
        if (auto* bullet = other.get<Projectile>()) {
            // A deflected bullet flies back and now hits enemies.
            bullet->Speed = -bullet->Speed;
            // The enemy layer is added to the mask, so the layers the bullet already hit stay in
            // it.
            if (GameManager::Instance) bullet->LayerCollision.bits |= GameManager::Instance->enemyLayer.bits;
        } else {
            target->TakeDamage(damageToGive + extraDamage, pushObject, &entity(), {});
        }
        if (playEarthQuakeOnHit) CameraPlay::EarthQuakeShake(_eqTime, _eqSpeed, _eqSize);
        if (hitEffect && SpawnSystemHelper::instance) SpawnSystemHelper::instance->GetNextObject(hitEffect, c->bounds().center());
        if (!multiDamage) return;
    }
}

void MeleeAttack::PlaySoundAttack(int comboIndex) {
    if (comboIndex == 1) SoundManager::PlaySfx(soundCombo1);
    else if (comboIndex == 2) SoundManager::PlaySfx(soundCombo2);
}

void MeleeAttack::ComboEnd() {
    currentCombo = 0;
    setComboParameter(0);
}

void MeleeAttack::setComboParameter(int swings) {
    auto* anim = entity().get<rt::Animator>();
    if (anim && anim->hasParameter("combo_")) anim->setInt("combo_", swings);
}
