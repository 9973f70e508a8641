/*
 * Runs a proximity bomb on an enemy: once armed, update looks for a target in a circle, and the
 * first find starts a Routine that blinks, waits, lays the bomb and then kills the owner. BlowUp
 * skips the wait. Both ways end in layBomb and share isBlewUp, which keeps a second bomb from
 * being laid.
 */
#include "enemies/EnemyBomberAttack.h"

#include "enemies/Enemy.h"
#include "level/Miner.h"
#include "runtime/audio/AudioSource.h"
#include "runtime/core/Entity.h"
#include "runtime/core/Log.h"
#include "runtime/core/World.h"
#include "runtime/data/Instantiate.h"
#include "runtime/physics/Physics.h"

namespace {
// More than any health, yet an exact int: the owner cannot survive its own bomb.
constexpr float kLethalDamage = 1e9f;
}  // namespace

void EnemyBomberAttack::awake() { ownerEnemy = entity().get<Enemy>(); }

void EnemyBomberAttack::update() {
    if (!allowCheckTarget || isBlowingUp) return;
    rt::Physics* physics = world().system<rt::Physics>();
    const rt::Entity* at = checkPoint ? checkPoint.get() : &entity();
    if (!physics || !physics->circlecast(at->position().xy(), checkRadius, {0, 0}, 0, targetPlayer)) return;
    // The check is spent before the bomb is looked for, so without enemyBomb the error is logged
    // once and not every frame: Attack cannot arm it again once triggered_ is set.
    allowCheckTarget = false;
    triggered_ = true;
    if (!enemyBomb) {
        rt::Log::error("MUST PLACE THE EXPLOSION BOMB");
        return;
    }
    startRoutine(blowUpAfterBlinking());
}

rt::Routine EnemyBomberAttack::blowUpAfterBlinking() {
    isBlowingUp = true;
    if (ownerEnemy) {
        ownerEnemy->SetEnemyState(Enemy::ENEMYSTATE::IDLE);
        ownerEnemy->AnimSetTrigger("bomberBlinking");
    }
    if (soundActiveBomb) {
        auto* source = entity().get<rt::AudioSource>();
        if (!source) source = &entity().add<rt::AudioSource>();
        source->playOneShot(soundActiveBomb);
    }
    co_await rt::seconds(delayBlowUp);
    if (isBlewUp) co_return;
    layBomb();  // not BlowUp: that stops the Routines, this one among them
    if (ownerEnemy && ownerEnemy->currentHealth > 0)  // its own blast may have finished it already
        ownerEnemy->TakeDamage(kLethalDamage, {0, 0}, &entity(), {0, 0}, BulletFeature::Explosion);
}

void EnemyBomberAttack::BlowUp() {
    if (isBlewUp) return;
    stopAllRoutines();
    layBomb();
}

void EnemyBomberAttack::layBomb() {
    // Set before the bomb is made, so a BlowUp call that comes during the blast or the owner's
    // death returns at once.
    isBlewUp = true;
    if (enemyBomb)
        if (rt::Entity* bomb = rt::instantiateOrLog(world(), *enemyBomb, nullptr, entity().position()))
            if (auto* miner = bomb->get<Miner>()) miner->Init(true, damageMax, damageRadius);
    entity().sendMessage("SpawnItem");
}
