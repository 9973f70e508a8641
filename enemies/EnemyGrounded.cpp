/*
 * Drives a patrolling enemy from waking to death. In update it counts down to the next attack,
 * turns at limits and picks the attack; in lateUpdate it moves by the direction and flags that
 * update and the Routines left behind. For Fire and Spawn, DoAttack just sets an animation
 * trigger, and AnimFire and AnimSpawn make the shot or the minion. isPlaying is the main gate, off
 * during a melee swing and after death, while isSocking marks the stun and isStop an outside
 * pause.
 */
#include "enemies/EnemyGrounded.h"

#include <algorithm>
#include <cmath>

#include "enemies/CheckTargetHelper.h"
#include "enemies/DieBehaviorExit.h"
#include "enemies/EnemyPool.h"
#include "enemies/Facing.h"
#include "enemies/HealthBarEnemyNew.h"
#include "enemies/SmartProjectileAttack.h"
#include "player/Controller2D.h"
#include "player/Player.h"
#include "player/SmoothDamp.h"
#include "player/weapons/Grenade.h"
#include "runtime/anim/Animator.h"
#include "runtime/core/Entity.h"
#include "runtime/core/Layers.h"
#include "runtime/core/Time.h"
#include "runtime/core/World.h"
#include "runtime/data/Instantiate.h"
#include "runtime/physics/BoxCollider2D.h"
#include "runtime/physics/Collider.h"
#include "runtime/physics/Physics.h"
#include "runtime/physics/Rigidbody2D.h"
#include "session/GameManager.h"
#include "session/SoundManager.h"
#include "world/SpawnSystemHelper.h"

namespace {

constexpr float kSmoothGrounded = 0.1f;  // seconds to reach the walking speed on the ground
constexpr float kSmoothAirborne = 0.2f;  // ... and in the air
constexpr float kFallOutGravity = 35;    // units/s², a dead body dropping through the level
constexpr float kHidingWaitHeight = 5;   // units above a hidden character a flyer waits
constexpr rt::Vec2 kBlowUpOffset{0, 0.5f};
constexpr int kPooledCopies = 4;         // shots or effects of one kind at once

rt::Entity* character() { return GameManager::Instance ? GameManager::Instance->playerEntity() : nullptr; }

bool characterIsPlaying() {
    const rt::Entity* c = character();
    const Player* p = c ? c->get<Player>() : nullptr;
    return p && p->isPlaying;
}

// Goes at most step units along the straight line and lands exactly on the goal when it is no
// farther than that, so it cannot overshoot. From (0, 0) to (3, 4) the length is 5, and a step of
// 1 gives (0.6, 0.8). The zero test keeps out a division by zero whatever the step.
rt::Vec3 towards(rt::Vec3 from, rt::Vec3 to, float step) {
    const rt::Vec3 d = to - from;
    const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    return length <= step || length == 0 ? to : from + d * (step / length);
}

}  // namespace

bool EnemyGrounded::isFacingRight() const { return facesRight(entity()); }

void EnemyGrounded::awake() {
    controller = entity().get<Controller2D>();
    animator = entity().get<rt::Animator>();
    if (!checkTargetHelper) checkTargetHelper = entity().get<CheckTargetHelper>();
    Grenade::Preload(_Grenade);
    if (attackType == WeaponsType::FireProjectileObj) smartProjectileAttack = entity().get<SmartProjectileAttack>();
    if (SpawnSystemHelper* pool = SpawnSystemHelper::instance)
        for (const rt::TemplateRef t : {rangeprojectile, HurtEffect, DestroyEffect}) pool->PreloadIfMissing(t, kPooledCopies);
    currentHealth = health;
    healthBar = Enemy::makeHealthBar(entity(), healthBarOffset);
    _direction = {isFacingRight() ? 1.0f : -1.0f, 0};
    // The counter starts full, so the first attack waits attackRate seconds.
    attackRateCounter = attackRate;
    // The patrol limits are fixed around the place where it wakes: at x = 10 with both local
    // limits 3 it turns at 7 and 13, wherever it is moved later.
    const float x = entity().position().x;
    limitLeft = x - localLimitLeft;
    limitRight = x + localLimitRight;
    isPlaying = true;
    isSocking = false;
    isChasing = false;
    activeSpawnedObj.reserve(static_cast<size_t>(std::max(0, maxSpawnActive)) + 1);
    startRoutine(startUp());
}

void EnemyGrounded::preloadSpawns(SpawnSystemHelper& pool) const { pool.PreloadIfMissing(_Grenade, Grenade::pooledCopies); }

rt::Routine EnemyGrounded::startUp() {
    co_await rt::endOfFrame();
    if (controller) controller->collisions.faceDir = -1;
}

void EnemyGrounded::onDestroy() {
    if (rt::Entity* bar = healthBar.get()) world().destroy(*bar);
}

void EnemyGrounded::update() {
    if (!isPlaying || isStop || !controller) return;
    const float dt = time().deltaTime;
    if (animator) animator->setFloat("speed", std::fabs(velocity.x));
    if (rt::Entity* bar = healthBar.get()) {
        const rt::Vec3 s = bar->localScale();
        // The bar takes the sign of the enemy's own x scale. Without fabs a mirrored enemy would
        // flip the bar's sign again on every frame.
        bar->setLocalScale({std::fabs(s.x) * (entity().localScale().x < 0 ? -1.0f : 1.0f), s.y, 0});
    }
    // Counted before the stun test, so the wait for the next attack goes on during a stun. It
    // stands still while isPlaying is off or isStop is on.
    attackRateCounter -= dt;
    if (isSocking || !characterIsPlaying()) {
        velocity.x = 0;
        return;
    }
    turnAtLimits(dt);
    // With attackOnStart the look ahead is skipped and isDetectingPlayer is not updated, so seeing
    // the character does not halt the walk, and the weapon gets no target.
    if (!attackOnStart) {
        if (attackType == WeaponsType::None || isSocking || !checkTargetHelper) return;
        rt::Entity* seen = checkTargetHelper->CheckTarget(static_cast<int>(_direction.x));
        isDetectingPlayer = seen != nullptr;
        if (!seen) return;
        DoAttack(seen);
        return;
    }
    DoAttack(nullptr);
}

// The ledge it may not walk off is looked for the way it is moving.
bool EnemyGrounded::isBlocked() const {
    const Controller2D::CollisionInfo& c = controller->collisions;
    const bool ledgeAhead = !canBeFallDown && c.below && !controller->isGrounedAhead(velocity.x > 0);
    return (velocity.x > 0 && c.right) || (velocity.x < 0 && c.left) || ledgeAhead;
}

// Turning takes two stages: reaching a wall, ledge or limit starts the wait, and Flip comes once
// waitingTurn seconds have passed. The limit tests look at the sign of the velocity as well as the
// place. An enemy at 13.02 with its right limit at 13 is past the limit, but once it moves left it
// can walk back without being stopped again.
void EnemyGrounded::turnAtLimits(float dt) {
    if (isWaiting) {
        waitingTime += dt;
        if (waitingTime >= waitingTurn) {
            isWaiting = false;
            waitingTime = 0;
            Flip();
        }
        return;
    }
    const float x = entity().position().x;
    if (isBlocked() || (doPatrol && ((velocity.x > 0 && x > limitRight) || (velocity.x < 0 && x < limitLeft))))
        isWaiting = true;
}

// _direction steers the walk, the look ahead and the shots, while the yaw turns the body, so both
// must change together. The facing is read before the new yaw is written.
void EnemyGrounded::Flip() {
    _direction.x = -_direction.x;
    rt::Vec3 e = entity().eulerAngles();
    e.y = isFacingRight() ? 180.0f : 0.0f;
    entity().setEulerAngles(e);
}

void EnemyGrounded::DoAttack(rt::Entity* target) {
    if (attackRateCounter > 0) return;
    switch (attackType) {
    case WeaponsType::None: return;
    case WeaponsType::Melee: startRoutine(checkMeleeAttack(meleeAttackCheckPlayer)); break;
    case WeaponsType::Fire:
        if (animator) animator->setTrigger("throw");
        break;
    case WeaponsType::Throw: ThrowGrenade(); break;
    case WeaponsType::FireProjectileObj:
        // The arc shooter keeps its own rate.
        if (smartProjectileAttack) smartProjectileAttack->Shoot(target);
        return;
    case WeaponsType::Spawn:
        // A refused spawn leaves the counter run out, so it is tried again on the next update that
        // gets here instead of after another attackRate.
        if (!SpawnObject()) return;
        break;
    }
    attackRateCounter = attackRate;
}

// isPlaying stays off through the swing, which stops the walk and freezes the attack counter. A
// stun still running when the delay ends cancels the blow: hit 0.05 s into a 0.1 s swing with
// sockingTime 0.5, it strikes nothing. A blow that lands adds a rest of attackRate seconds before
// the counter runs again; a miss goes on at once.
rt::Routine EnemyGrounded::checkMeleeAttack(float delay) {
    if (animator) animator->setTrigger("attack");
    isPlaying = false;
    co_await rt::seconds(delay);
    rt::Physics* physics = world().system<rt::Physics>();
    if (!isSocking && physics && GameManager::Instance) {
        const rt::Vec2 at = meleePoint ? meleePoint->position().xy() : entity().position().xy();
        const rt::RaycastHit hit = physics->circlecast(at, meleeAttackZone, {0, 0}, 0, GameManager::Instance->playerLayer);
        if (ICanTakeDamage* struck = hit ? hit.collider->entity().get<ICanTakeDamage>() : nullptr) {
            struck->TakeDamage(meleeDamage, {0, 0}, &entity(), {});
            co_await rt::seconds(attackRate);
        }
    }
    isPlaying = true;
}

void EnemyGrounded::AnimFire() {
    const rt::Vec2 at = rangePoint ? rangePoint->position().xy() : entity().position().xy();
    EnemyPool::shoot(rangeprojectile, at, entity(), _direction, bulletDamage, bulletSpeed);
    SoundManager::PlaySfx(soundRangAttack);
}

// Thrown up and forwards, the way it faces.
void EnemyGrounded::ThrowGrenade() {
    if (!_Grenade) return;
    const rt::Vec3 at = throwPosition ? throwPosition->position() : entity().position();
    rt::Entity* g = Grenade::Spawn(world(), _Grenade, at);
    if (!g) return;
    // The angle is mirrored for a throw to the left: angleThrow 60 becomes 120 degrees. With
    // throwForce 300 the push is about (150, 260) to the right and (-150, 260) to the left.
    g->setEulerAngles({0, 0, isFacingRight() ? angleThrow : 180 - angleThrow});
    if (auto* body = g->get<rt::Rigidbody2D>()) {
        const float a = g->eulerAngles().z * 3.14159265f / 180;
        body->addForce(rt::Vec2{std::cos(a), std::sin(a)} * throwForce);
    }
    if (animator) animator->setTrigger("throw");
}

// Gone minions are dropped from the list just when it is full, and that call still returns false.
// With a limit of 3 and one of three minions gone, this call leaves two entries and the next one
// sets the trigger.
bool EnemyGrounded::SpawnObject() {
    if (static_cast<int>(activeSpawnedObj.size()) < maxSpawnActive) {
        if (animator) animator->setTrigger("spawn");
        return true;
    }
    std::erase_if(activeSpawnedObj, [](const rt::EntityRef& e) { return !e || !e->activeInHierarchy(); });
    return false;
}

void EnemyGrounded::AnimSpawn() {
    if (!spawnObj) return;
    const rt::Vec3 at = spawnPoint ? spawnPoint->position() : entity().position();
    if (rt::Entity* minion = rt::instantiateOrLog(world(), *spawnObj, nullptr, at)) activeSpawnedObj.push_back(minion);
    SoundManager::PlaySfx(soundSpawnttack);
}

void EnemyGrounded::lateUpdate() {
    if (!controller) return;
    const float dt = time().deltaTime;
    // Tested before isStop and the game state, so a dead body goes on falling through a pause or
    // after play has ended.
    if (!isPlaying) {
        if (isDead && dieBehavior == DIEBEHAVIOR::FALLOUT) fall(dt);
        return;
    }
    if (isStop || !GameManager::Instance || GameManager::Instance->State != GameState::Playing) return;
    // Move is not called here, so a stunned enemy, or one that sees the character, holds its place
    // and loses any speed it had, including one given by SetForce.
    if (isSocking || isDetectingPlayer) {
        velocity = {};
        return;
    }
    rt::Entity* c = character();
    if (!c || !characterIsPlaying()) return;
    if (isChasing && isAllowChasingPlayer)
        chase(*c, dt);
    else if (detectToWaiting) {
        entity().setPosition(towards(entity().position(), waitingAfterPlayerGoHidingZone, chaseSpeed * dt));
        if (c->layer() != rt::Layers::index("HidingZone")) {
            detectToWaiting = false;
            isChasing = true;
        }
    } else {
        walk(dt);
    }
}

// Straight at the character, until it slips into a hiding place: a flyer then waits above it.
void EnemyGrounded::chase(rt::Entity& character, float dt) {
    rt::Vec3 scale = entity().localScale();
    if (character.layer() == rt::Layers::index("HidingZone")) {
        isChasing = false;
        if (gravity == 0) {
            detectToWaiting = true;
            waitingAfterPlayerGoHidingZone = character.position() + rt::Vec3{0, kHidingWaitHeight, 0};
            return;
        }
        scale.x = velocity.x > 0 ? -std::fabs(scale.x) : std::fabs(scale.x);
        entity().setLocalScale(scale);
        return;
    }
    const rt::Vec3 to = character.position() + rt::Vec3{0, offsetPlayerY, 0};
    const rt::Vec3 d = to - entity().position();
    if (std::sqrt(d.x * d.x + d.y * d.y) <= finishDistance) return;
    entity().setPosition(towards(entity().position(), to, chaseSpeed * dt));
    _directionFace = entity().position().x > character.position().x ? -1.0f : 1.0f;
    scale.x = _directionFace * std::fabs(scale.x);
    entity().setLocalScale(scale);
}

void EnemyGrounded::walk(float dt) {
    const Controller2D::CollisionInfo& c = controller->collisions;
    velocity.x = isWaiting ? 0
                           : smoothDamp(velocity.x, _direction.x * moveSpeed, velocityXSmoothing,
                                        c.below ? kSmoothGrounded : kSmoothAirborne, dt);
    velocity.y -= gravity * dt;
    if (isStop) velocity = {};
    controller->Move(velocity * dt, false);
    // Standing on ground or hitting a ceiling clears the vertical speed. Otherwise gravity would
    // add up while it stands, 35 units/s for each second, and it would shoot down at the next
    // ledge.
    if (controller->collisions.above || controller->collisions.below) velocity.y = 0;
}

// Uses its own constant instead of gravity, so an enemy configured with zero gravity drops too.
void EnemyGrounded::fall(float dt) {
    velocity.y -= kFallOutGravity * dt;
    controller->Move(velocity * dt, false);
}

// Hits after death are ignored, so Dead runs once from here and its bonus is not made twice. The
// bar gets the share of health left: 20 damage on 50 health gives 0.6. The killing hit goes
// straight to Dead, without the hurt sound or a stun.
void EnemyGrounded::TakeDamage(int damage, rt::Vec2 force, rt::Entity* instigator, rt::Vec3 /*hitPoint*/) {
    if (isDead) return;
    pushForce = force;
    if (instigator) EnemyPool::place(HurtEffect, instigator->position().xy());
    currentHealth -= static_cast<float>(damage);
    if (HealthBarEnemyNew* bar = healthBar ? healthBar->get<HealthBarEnemyNew>() : nullptr)
        bar->UpdateValue(currentHealth / health);
    if (currentHealth <= 0) {
        Dead();
        return;
    }
    HitEvent();
}

void EnemyGrounded::HitEvent() {
    SoundManager::PlaySfx(hurtSound, hurtSoundVolume);
    EnemyPool::place(HurtEffect, entity().position().xy());
    if (animator) animator->setTrigger("hurt");
    startRoutine(pushBack(sockingTime));
}

rt::Routine EnemyGrounded::pushBack(float delay) {
    isSocking = true;
    if (isDead) {
        Dead();
        co_return;
    }
    co_await rt::seconds(delay);
    velocity = {};
    isPlaying = true;
    isSocking = false;
}

// The Routines are stopped because a waiting swing or stun would otherwise set isPlaying again and
// the body would walk on. Just the sideways speed is cleared here; the rest of the velocity goes
// to leaveByDieBehavior, and fall builds on what is there afterwards.
void EnemyGrounded::Dead() {
    isDead = true;
    isPlaying = false;
    stopAllRoutines();
    SoundManager::PlaySfx(deadSound, deadSoundVolume);
    if (BonusItem) rt::instantiateOrLog(world(), *BonusItem, nullptr, entity().position());
    if (animator) animator->setTrigger("die");
    velocity.x = 0;
    if (auto* box = entity().get<rt::BoxCollider2D>()) box->setEnabled(false);
    entity().sendMessage("SpawnItem");  // an item spawner on the enemy drops its items
    leaveByDieBehavior(entity(), dieBehavior, controller, velocity, DestroyEffect, kBlowUpOffset);
}

// Disabling the animator holds its animation, and isStop holds update and the living enemy's
// movement. Routines already started are not stopped here.
void EnemyGrounded::IOnStopMovingOn() {
    if (animator) animator->setEnabled(false);
    isStop = true;
}

void EnemyGrounded::IOnStopMovingOff() {
    if (animator) animator->setEnabled(true);
    isStop = false;
}
