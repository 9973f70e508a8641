/*
 * Runs the life of a configurable enemy, from its entrance through detection, damage and status
 * effects to death. awake gathers components and starts the entrance; a hit enters through
 * TakeDamage, which ends in Hit, blowUp or Die. Burning and shocking also drain health from
 * update, a path that reaches Die without TakeDamage. One effect at a time is held in enemyEffect,
 * and a timed routine or the next effect ends it. These paths meet in enemyState, isDead and
 * currentHealth, while the movement itself is left to derived classes.
 */
#include "enemies/Enemy.h"

#include <cmath>

#include "enemies/CheckTargetHelper.h"
#include "enemies/Facing.h"
#include "enemies/HealthBarEnemyNew.h"
#include "enemies/ShakingHelper.h"
#include "player/Controller2D.h"
#include "runtime/anim/Animator.h"
#include "runtime/anim/AnimatorController.h"
#include "runtime/core/Entity.h"
#include "runtime/core/Log.h"
#include "runtime/core/Time.h"
#include "runtime/core/World.h"
#include "runtime/data/Instantiate.h"
#include "runtime/physics/BoxCollider2D.h"
#include "runtime/physics/Physics.h"
#include "session/GameManager.h"
#include "session/SoundManager.h"
#include "world/SpawnSystemHelper.h"

namespace {

constexpr float kFallOutSpeed = 8;          // units/s up, before dropping through everything
constexpr float kRushLifetime = 2;          // seconds a rushing enemy lives
// Taken off the configured time: a timeFreeze of 5 thaws after 4 seconds, and a timeBurn of 2 goes
// out after 1. Shocking runs its full time.
constexpr float kEffectTailSeconds = 1;     // freezing and burning end this much before their time
constexpr float kWaterProbeRadius = 0.1f;
constexpr rt::Vec2 kRushAimOffset{0, 0.5f}; // aims at the character's body, not its feet
constexpr int kPooledCopies = 4;          // effects of one kind showing at once
constexpr const char* kFrozenState = "Frozen";
constexpr const char* kIdleState = "Idle";
constexpr const char* kBurningParameter = "burning";

}  // namespace

bool Enemy::isFacingRight() const { return facesRight(entity()); }

void Enemy::onEnable() { isPlaying = true; }

// The order matters: animator_ has to be found before startEntrance, or the spawn trigger and the
// eating flag would be dropped silently. Components that the entity lacks stay null, and the code
// here tests them before use.
void Enemy::awake() {
    controller = entity().get<Controller2D>();
    currentHealth = health;
    moveSpeed = walkSpeed;
    // The configured limits are distances, while the underscored ones are world positions fixed at
    // the start: at x = 10 with 2 and 3 they become 8 and 13.
    const float x = entity().position().x;
    _patrolLimitLeft = x - patrolLimitLeft;
    _patrolLimitRight = x + patrolLimitRight;
    if (enemyType == ENEMYTYPE::FLY) {
        if (controller) controller->HandlePhysic = false;
        gravity = 0;
    }
    healthBar = makeHealthBar(entity(), healthBarOffset);
    preloadEffects();
    animator_ = anim ? anim->get<rt::Animator>() : entity().get<rt::Animator>();
    shakingHelper = entity().get<ShakingHelper>();
    if (shakingHelper) shakingHelper->setEnabled(false);
    checkTarget = entity().get<CheckTargetHelper>();
    if (enemyType == ENEMYTYPE::INWATER) findWaterLimit();
    showWarningIcon(false);
    startEntrance();
    // Comes after the entrance so that it has the last word: AIMPLAYER zeroes the walking speed
    // set above, and CHASING can replace the entrance's state through the detection routine.
    switch (startAction) {
    case STARTACTION::CHASING: DetectPlayer(0); break;
    case STARTACTION::AIMPLAYER:
        moveSpeed = 0;
        allowLookAtPlayer = true;
        break;
    case STARTACTION::PATROL:
    case STARTACTION::STAND: break;
    }
}

void Enemy::update() {
    if (enemyEffect == ENEMYEFFECT::BURNING) CheckDamagePerFrame(damageBurningPerFrame);
    if (enemyEffect == ENEMYEFFECT::SHOKING) CheckDamagePerFrame(damageShockingPerFrame);
    if (rt::Entity* bar = healthBar.get()) {
        // The bar is a root entity: it takes the enemy's facing, never its turn.
        const rt::Vec3 s = bar->localScale();
        // The size comes from the bar and the sign from the enemy, so repeating this every frame
        // does not flip it back: a bar of 0.5 on an enemy scaled -1 stays at -0.5.
        const float sign = entity().localScale().x < 0 ? -1.0f : 1.0f;
        bar->setLocalScale({std::fabs(s.x) * sign, s.y, 0});
    }
}

// The bar has no parent, so it would stay in the scene if its enemy did not remove it. It may
// already be gone, hence the check.
void Enemy::onDestroy() {
    if (rt::Entity* bar = healthBar.get()) world().destroy(*bar);
}

// Static and given its owner, so entities without an Enemy can use it too. The bar is created
// without a parent and learns whom to follow through Init. Callers must accept null.
rt::Entity* Enemy::makeHealthBar(rt::Entity& owner, rt::Vec2 offset) {
    std::string error;
    const rt::Template* bar = rt::Template::find("HealthBar", &error);
    if (!bar) {
        rt::Log::error(error);
        return nullptr;
    }
    rt::Entity* e = rt::instantiateOrLog(owner.world(), *bar, nullptr, rt::Vec3(offset, 0));
    if (HealthBarEnemyNew* b = e ? e->get<HealthBarEnemyNew>() : nullptr) b->Init(&owner, rt::Vec3(offset, 0));
    return e;
}

HealthBarEnemyNew* Enemy::healthBarOf() const { return healthBar ? healthBar->get<HealthBarEnemyNew>() : nullptr; }

// Effects a level forgot to preload are pooled here once, so a hit never asks for what the pool lacks.
void Enemy::preloadEffects() {
    for (const rt::TemplateRef fx : {hitFX, bloodPuddleFX, dieFrozenFX}) SpawnSystemHelper::Preload(fx, kPooledCopies);
    for (const rt::TemplateRef fx : explosionFX) SpawnSystemHelper::Preload(fx, kPooledCopies);
}

void Enemy::findWaterLimit() {
    rt::Physics* physics = world().system<rt::Physics>();
    // With no direction and no distance, the cast tests just the spot where the enemy stands.
    const rt::RaycastHit hit =
        physics ? physics->circlecast(entity().position().xy(), kWaterProbeRadius, {0, 0}, 0, waterLayer) : rt::RaycastHit{};
    if (!hit) {
        rt::Log::error("YOU NEED PLACE THIS: " + entity().name() + " TO A WATER ZONE");
        return;
    }
    // The limit lies one unit below the top of the zone: a top at y = 6 gives 5. If there is no
    // zone or no box collider, waterLimitUp keeps its earlier value.
    if (auto* box = hit.collider->entity().get<rt::BoxCollider2D>()) waterLimitUp = box->bounds().max.y - 1;
}

void Enemy::startEntrance() {
    switch (startBehavior) {
    case STARTBEHAVIOR::NONE: SetEnemyState(ENEMYSTATE::WALK); break;
    case STARTBEHAVIOR::EATING: EatingPlayer(); break;
    case STARTBEHAVIOR::BURROWUP:
        SoundManager::PlaySfx(soundSpawn);
        SetEnemyState(ENEMYSTATE::SPAWNING);
        AnimSetTrigger("spawn");
        // The method is named by a string, so renaming it means changing this line as well.
        invoke("FinishSpawning", spawnDelay);
        break;
    case STARTBEHAVIOR::PARACHUTE:
        SetEnemyState(ENEMYSTATE::WALK);
        Parachute(true);
        break;
    case STARTBEHAVIOR::JUMPUP:
        SetEnemyState(ENEMYSTATE::WALK);
        velocity.y = jumpShowUpForce;
        break;
    }
}

// Further sightings or hits do nothing until DismissDetectPlayer or Die clears the flag, which
// keeps a second chase routine from starting on top of the first.
void Enemy::DetectPlayer(float delayChase) {
    if (isPlayerDetected) return;
    isPlayerDetected = true;
    SoundManager::PlaySfx(soundDetectPlayer);
    startRoutine(delayBeforeChasePlayer(delayChase));
}

rt::Routine Enemy::delayBeforeChasePlayer(float delayChase) {
    SetEnemyState(ENEMYSTATE::IDLE);
    showWarningIcon(true);
    co_await rt::seconds(delayChase);
    showWarningIcon(false);
    // An attack begun during the delay keeps its state, and the rush below is skipped too.
    if (enemyState == ENEMYSTATE::ATTACK) co_return;
    SetEnemyState(ENEMYSTATE::WALK);
    if (detectPlayerAct != DETECTPLAYER::RushIntoPlayer) co_return;
    rt::Entity* character = GameManager::Instance ? GameManager::Instance->playerEntity() : nullptr;
    if (!character) co_return;
    AnimSetTrigger("rushIntoPlayer");
    // The direction is taken once, so this routine does not follow a character that moves
    // afterwards. From (0, 0) to a character at (3, 3.5), the aim is (3, 4) and the direction
    // (0.6, 0.8).
    const rt::Vec2 aim = character->position().xy() + kRushAimOffset;
    rushIntoPlayerDirection = (aim - entity().position().xy()).normalized();
    SetEnemyState(ENEMYSTATE::RUSHINTOPLAYER);
    SoundManager::PlaySfx(soundRushToPlayerAttack);
    const float x = entity().position().x;
    const float characterX = character->position().x;
    const bool right = isFacingRight();
    // Turns only when the character is behind: facing right at x = 5 with the character at 2 sets
    // the angle to 180. An equal x leaves the facing alone.
    if ((right && x > characterX) || (!right && x < characterX)) {
        rt::Vec3 e = entity().eulerAngles();
        e.y = right ? 180.0f : 0.0f;
        entity().setEulerAngles(e);
    }
    // A rush is final: the entity goes 2 seconds after it starts, whether or not it reached the
    // character, and this way out does not call Die.
    world().destroy(entity(), kRushLifetime);
}

void Enemy::DismissDetectPlayer() { isPlayerDetected = false; }

void Enemy::Parachute(bool openParachute) {
    if (parachuteObj) parachuteObj->setActive(openParachute);
}

// TakeDamage stores knockBackForce just before calling this, so the force passed on belongs to the
// current hit. An enemy that has already noticed the character ignores the ChasePlayer case.
void Enemy::Hit() {
    SoundManager::PlaySfx(soundHit);
    switch (hitBehavior) {
    case HITBEHAVIOR::CANKNOCKBACK: KnockBack(knockBackForce); break;
    case HITBEHAVIOR::ChasePlayer: DetectPlayer(0); break;
    case HITBEHAVIOR::NONE: break;
    }
}

// Empty in the base class: CANKNOCKBACK moves nothing unless a derived class overrides this.
void Enemy::KnockBack(rt::Vec2 /*force*/) {}

void Enemy::TakeDamage(int damage, rt::Vec2 force, rt::Entity* instigator, rt::Vec3 /*hitPoint*/) {
    // The body's centre, not the point: the hit effect then shows on the enemy whatever hit it.
    TakeDamage(static_cast<float>(damage), force, instigator, entity().position().xy(), BulletFeature::Normal);
}

// Health is counted in whole points and the fraction is cut off: 9.9 takes 9, and 0.5 takes
// nothing though the hit effects still show. hitPos and knockBackForce are stored first because
// Die and Hit read them. A dead or stopping enemy returns before any of this.
void Enemy::TakeDamage(float damage, rt::Vec2 force, rt::Entity* /*instigator*/, rt::Vec2 hitPosition,
                       BulletFeature bulletType) {
    if (isDead || enemyState == ENEMYSTATE::DEATH || isStopping) return;
    hitPos = hitPosition;
    knockBackForce = force;
    currentHealth -= static_cast<int>(damage);
    if (hitFX) spawnPooled(hitFX, hitPos + spread(randomHitPoint));
    if (bloodPuddleFX) spawnPooled(bloodPuddleFX, entity().position().xy() + spread(randomBloodPuddlePoint));
    if (bulletType == BulletFeature::Shocking) Shoking(damage * time().deltaTime, &entity());
    updateHealthBar();
    if (currentHealth > 0) {
        Hit();
        return;
    }
    // Tested before FALLOUT, so an explosive hit or a bomber's death blows up whatever dieBehavior
    // says.
    if (bulletType == BulletFeature::Explosion || dieBehavior == DIEBEHAVIOR::BLOWUP || attackType == ATTACKTYPE::BOMBER) {
        blowUp();
        return;
    }
    if (dieBehavior == DIEBEHAVIOR::FALLOUT) {
        // Launches the body ahead of Die, which leaves velocity as it finds it.
        velocity = {0, kFallOutSpeed, 0};
        if (controller) controller->HandlePhysic = false;
    }
    Die();
}

// Blown apart: no death of the ordinary kind, no sound, no drop.
void Enemy::blowUp() {
    if (!explosionFX.empty()) {
        // The upper end of the range is exclusive, so a list of 3 gives an index from 0 to 2. An
        // empty list has to be skipped, as it has no valid index.
        const rt::TemplateRef fx = explosionFX[static_cast<size_t>(random().range(0, static_cast<int>(explosionFX.size())))];
        if (fx) rt::instantiateOrLog(world(), *fx, nullptr, entity().position());
    }
    // Sent before the destroy request, while the entity can still answer it.
    if (attackType == ATTACKTYPE::BOMBER) entity().sendMessage("BlowUp");
    world().destroy(entity());
}

// Marks the enemy dead and shows it, but does not destroy the entity. If it dies burning,
// burningOut removes the body when the fire's time is up.
void Enemy::Die() {
    isPlaying = false;
    isDead = true;
    isPlayerDetected = false;
    SetEnemyState(ENEMYSTATE::DEATH);
    Parachute(false);
    showWarningIcon(false);
    if (dieFX) rt::instantiateOrLog(world(), *dieFX, nullptr, entity().position());
    entity().sendMessage("SpawnItem");
    // Uses the place of the last hit, which TakeDamage stored, not the body's centre.
    if (enemyEffect == ENEMYEFFECT::FREEZE && dieFrozenFX) spawnPooled(dieFrozenFX, hitPos);
    // Ends the shaking of the dead body. It also resets enemyEffect, so the check below then takes
    // the ordinary death sound.
    if (enemyEffect == ENEMYEFFECT::SHOKING) UnShock();
    if (enemyEffect != ENEMYEFFECT::EXPLOSION) {
        SoundManager::PlaySfx(soundDie);
        return;
    }
    explodeIntoPieces();
}

void Enemy::explodeIntoPieces() {
    const rt::Vec2 at = entity().position().xy();
    // The bound is drawn again before every pass. With 2 to 4 possible, the first two passes
    // always run, a third needs a 3 or 4 and a fourth needs a 4, so two to four puddles are asked
    // for. By the same rule the explosion loop runs once or twice.
    if (bloodPuddleFX)
        for (int i = 0; i < random().range(2, 5); ++i) spawnPooled(bloodPuddleFX, at + spread(randomBloodPuddlePoint * 2));
    if (!explosionFX.empty())
        for (int i = 0; i < random().range(1, 3); ++i) {
            const auto pick = static_cast<size_t>(random().range(0, static_cast<int>(explosionFX.size())));
            spawnPooled(explosionFX[pick], at);
        }
    SoundManager::PlaySfx(soundDieBlow);
}

void Enemy::EatingPlayer() {
    AnimSetBool("eating", true);
    SetEnemyState(ENEMYSTATE::EATING);
}

void Enemy::IGameOver() {
    isPlaying = false;
    if (enemyState == ENEMYSTATE::EATING) return;
    SetEnemyState(playerDieBehavior == PLAYERDIEBEHAVIOR::IDLE ? ENEMYSTATE::IDLE : ENEMYSTATE::WALK);
}

// Clearing the detection lets the enemy notice the character afresh; with the flag left on,
// DetectPlayer would return at once.
void Enemy::IOnRespawn() {
    isPlaying = true;
    SetEnemyState(ENEMYSTATE::WALK);
    DismissDetectPlayer();
}

void Enemy::Freeze(rt::Entity* /*instigator*/) {
    // The timer may start only after this accepts the effect, or every repeated freeze would add
    // another routine.
    if (!beginEffect(ENEMYEFFECT::FREEZE, canBeFreeze)) return;
    showFrozen(true);
    startRoutine(freezing());
}

void Enemy::Burning(float damage, rt::Entity* /*instigator*/) {
    if (!beginEffect(ENEMYEFFECT::BURNING, canBeBurn)) return;
    damageBurningPerFrame = damage;
    showBurning(true);
    startRoutine(burningOut());
}

void Enemy::Shoking(float damage, rt::Entity* /*instigator*/) {
    if (!beginEffect(ENEMYEFFECT::SHOKING, canBeShock)) return;
    damageShockingPerFrame = damage;
    if (shakingHelper) {
        shakingHelper->setEnabled(true);
        shakingHelper->DoShake(true);
    }
    startRoutine(shocking());
}

// The same effect again changes nothing; another one ends the current one first, even when this
// enemy cannot take the new one.
bool Enemy::beginEffect(ENEMYEFFECT effect, bool allowed) {
    if (enemyEffect == effect) return false;
    clearEffectFor(effect);
    if (!allowed) return false;
    enemyEffect = effect;
    return true;
}

// A new effect replaces the current one; a shock is stopped properly so its shaking ends.
void Enemy::clearEffectFor(ENEMYEFFECT incoming) {
    if (enemyEffect == incoming) return;
    switch (enemyEffect) {
    case ENEMYEFFECT::SHOKING: UnShock(); break;
    case ENEMYEFFECT::FREEZE: UnFreeze(); break;
    case ENEMYEFFECT::BURNING: BurnOut(); break;
    case ENEMYEFFECT::NONE:
    case ENEMYEFFECT::EXPLOSION: break;
    }
}

rt::Routine Enemy::freezing() {
    co_await rt::seconds(timeFreeze - kEffectTailSeconds);
    UnFreeze();
}

rt::Routine Enemy::burningOut() {
    co_await rt::seconds(timeBurn - kEffectTailSeconds);
    // Holds for any death during the burn, not just one by fire: an enemy shot dead while burning
    // is removed here too.
    const bool burnedToDeath = enemyState == ENEMYSTATE::DEATH;
    BurnOut();
    if (burnedToDeath) world().destroy(entity());
}

rt::Routine Enemy::shocking() {
    co_await rt::seconds(timeShocking);
    UnShock();
}

void Enemy::UnFreeze() {
    // Makes a timer do nothing if it wakes after another effect has replaced the freeze. BurnOut
    // and UnShock keep the same rule.
    if (enemyEffect != ENEMYEFFECT::FREEZE) return;
    enemyEffect = ENEMYEFFECT::NONE;
    showFrozen(false);
}

void Enemy::BurnOut() {
    if (enemyEffect != ENEMYEFFECT::BURNING) return;
    enemyEffect = ENEMYEFFECT::NONE;
    showBurning(false);
}

// Frozen, the body holds its "Frozen" pose (when its controller has one) with the animator off;
// thawed, it moves again.
void Enemy::showFrozen(bool frozen) {
    if (!animator_) return;
    if (frozen) {
        // The pose is started while the animator is still on. Thawing goes the other way round,
        // switching it on first, and forces Idle only from the frozen pose, so any other state
        // carries on.
        if (animator_->controller && animator_->controller->stateIndex(kFrozenState) >= 0) animator_->play(kFrozenState);
        animator_->setEnabled(false);
        return;
    }
    animator_->setEnabled(true);
    if (animator_->isInState(kFrozenState)) animator_->play(kIdleState);
}

void Enemy::showBurning(bool burning) {
    if (animator_ && animator_->hasParameter(kBurningParameter)) animator_->setBool(kBurningParameter, burning);
}

void Enemy::UnShock() {
    if (enemyEffect != ENEMYEFFECT::SHOKING) return;
    enemyEffect = ENEMYEFFECT::NONE;
    if (shakingHelper) {
        shakingHelper->StopShake();
        shakingHelper->setEnabled(false);
    }
}

// Runs once a frame and is not scaled by frame time: 2 a frame at 60 frames a second costs 120
// health a second. It calls Die directly, without the hit effects or the exits chosen in
// TakeDamage.
void Enemy::CheckDamagePerFrame(float damage) {
    // Dead counts too: a death while eating outside play leaves the state as it was.
    if (isDead || enemyState == ENEMYSTATE::DEATH) return;
    currentHealth -= static_cast<int>(damage);
    updateHealthBar();
    if (currentHealth <= 0) Die();
}

// A refused change is silent, so code that asks whether the enemy is dead has to test isDead as
// well as the state.
void Enemy::SetEnemyState(ENEMYSTATE state) {
    if (enemyState == ENEMYSTATE::EATING && !GameManager::sessionPlaying())
        return;
    enemyState = state;
}

void Enemy::FinishSpawning() {
    // An enemy that left SPAWNING early, by a chase or by dying, is not pulled back to walking.
    if (enemyState == ENEMYSTATE::SPAWNING && isPlaying) SetEnemyState(ENEMYSTATE::WALK);
}

void Enemy::AnimSetTrigger(std::string_view name) {
    if (animator_) animator_->setTrigger(name);
}

void Enemy::AnimSetBool(std::string_view name, bool value) {
    if (animator_) animator_->setBool(name, value);
}

void Enemy::AnimSetFloat(std::string_view name, float value) {
    if (animator_) animator_->setFloat(name, value);
}

void Enemy::AnimSetInt(std::string_view name, int value) {
    if (animator_) animator_->setInt(name, value);
}

void Enemy::showWarningIcon(bool show) {
    if (warningIconDetectPlayer) warningIconDetectPlayer->setActive(show);
}

void Enemy::updateHealthBar() {
    // Converted before dividing: 50 of 100 gives 0.5, where whole numbers would give 0.
    if (HealthBarEnemyNew* b = healthBarOf()) b->UpdateValue(static_cast<float>(currentHealth) / static_cast<float>(health));
}

// Does nothing for an empty reference or without a pool, so callers need not check for one.
void Enemy::spawnPooled(rt::TemplateRef fx, rt::Vec2 at) {
    if (fx && SpawnSystemHelper::instance) SpawnSystemHelper::instance->GetNextObject(fx, at, true);
}

// The extent is half the area's size: {0.5, 0.25} scatters over 1 by 0.5 units around the point.
rt::Vec2 Enemy::spread(rt::Vec2 extent) {
    return {random().range(-extent.x, extent.x), random().range(-extent.y, extent.y)};
}
