/*
 * Runs the boss fight as one endless coroutine of waiting, charging and stun. The coroutine sets
 * only the direction and a few flags; update turns them into a velocity, and lateUpdate hands that
 * to the controller. The contacts of that move feed back: a side contact ends the charge, one
 * above or below clears the vertical speed. The cycle starts with Play, and damage before it is
 * ignored. Death replaces the cycle with the finishing sequence.
 */
#include "bosses/hogrider/BOSS_HOGRIDER.h"

#include "bosses/BossBody.h"
#include <cmath>

#include "enemies/Enemy.h"
#include "enemies/Facing.h"
#include "player/Controller2D.h"
#include "player/Player.h"
#include "player/SmoothDamp.h"
#include "player/camera/CameraPlay.h"
#include "runtime/anim/Animator.h"
#include "runtime/core/Entity.h"
#include "runtime/core/Log.h"
#include "runtime/core/Random.h"
#include "runtime/core/World.h"
#include "session/GameManager.h"
#include "session/SoundManager.h"
#include "world/SpawnSystemHelper.h"

namespace {

constexpr float kFirstDelayMin = 0.5f;  // seconds from Play to the first charge
constexpr float kFirstDelayMax = 1;
constexpr float kSmoothGrounded = 0.1f;
constexpr float kSmoothAirborne = 0.2f;
constexpr float kHurtVolume = 0.7f;
constexpr float kCrashFXHeight = 1.5f;
constexpr int kPooledCrashes = 2;

}  // namespace

// Taken when created: a dialogue may call Play before the boss's first frame.
void BOSS_HOGRIDER::awake() {
    controller_ = entity().get<Controller2D>();
    anim_ = entity().get<rt::Animator>();
    if (!controller_) rt::Log::error("BOSS_HOGRIDER \"" + entity().name() + "\" needs a Controller2D");
}

void BOSS_HOGRIDER::start() {
    healthBar = Enemy::makeHealthBar(entity(), healthBarOffset);
    // The heading follows the way the level placed the boss; from here on Flip turns both
    // together.
    _direction = {isFacingRight() ? 1.0f : -1.0f, 0};
    currentHealth = health;
    setStars(false);
    if (SpawnSystemHelper* pool = SpawnSystemHelper::instance) {
        pool->PreloadIfMissing(hitWallFX, kPooledCrashes);
        pool->PreloadIfMissing(dieExplosionFX, kPooledCrashes);
    }
}

void BOSS_HOGRIDER::Play() {
    // A second cycle would fight the first over the same flags, so repeated calls do nothing.
    if (isPlaying) return;
    isPlaying = true;
    startRoutine(action());
}

rt::Routine BOSS_HOGRIDER::action() {
    co_await countdown(random().range(kFirstDelayMin, kFirstDelayMax));
    // Never ends by itself; only stopAllRoutines, on death or game over, breaks the cycle.
    for (;;) {
        co_await charge();
        co_await stun();
        co_await countdown(random().range(minDelay, maxDelay));
    }
}

// The first frame's share is taken at once, so a wait never lasts a frame longer than its delay.
rt::Routine BOSS_HOGRIDER::countdown(float delay) {
    isWaitingAttack = true;
    // With a delay of 0.5 and frames of 0.25 s, 0.25 is left at the first test, one frame is
    // waited, and the next test ends it.
    for (delay -= time().deltaTime; delay > 0; delay -= time().deltaTime) co_await rt::nextFrame();
    isWaitingAttack = false;
}

rt::Routine BOSS_HOGRIDER::charge() {
    LookAtPlayer();
    // moving stays set when the charge ends, so update keeps pressing the boss against the wall
    // until stun clears it.
    moving = isRunning = true;
    SoundManager::PlaySfx(attackSound);
    while (!againstWallAhead()) co_await rt::nextFrame();
}

// Only walls stop a charge: the character is on no layer the controller collides with.
bool BOSS_HOGRIDER::againstWallAhead() const {
    // Without a controller no contact could ever be reported; true ends the charge at once instead
    // of waiting forever.
    if (!controller_) return true;
    return _direction.x > 0 ? controller_->collisions.right : _direction.x < 0 ? controller_->collisions.left : true;
}

rt::Routine BOSS_HOGRIDER::stun() {
    CameraPlay::EarthQuakeShake(_eqTime, _eqSpeed, _eqSize);
    if (anim_) anim_->setBool("isStunning", true);
    for (Clip clip : hitWallSound) SoundManager::PlaySfx(clip);
    setStars(true);
    SpawnSystemHelper::Spawn(world(), hitWallFX, entity().position() + rt::Vec3{0, kCrashFXHeight, 0});
    co_await rt::seconds(stunningTime);
    SoundManager::PlaySfx(detectSound);
    if (anim_) anim_->setBool("isStunning", false);
    setStars(false);
    // Turning and clearing moving happen in the same step, so the boss doesn't set off in its new
    // direction before the next charge.
    LookAtPlayer();
    moving = false;
}

void BOSS_HOGRIDER::update() {
    if (anim_) anim_->setFloat("speed", std::fabs(velocity.x));
    const rt::Entity* c = GameManager::Instance ? GameManager::Instance->playerEntity() : nullptr;
    const Player* hero = c ? c->get<Player>() : nullptr;
    if (isDead || !GameManager::sessionPlaying() || (hero && hero->isFinish)) {
        // Only the horizontal speed is cleared, and no more gravity is added below.
        velocity.x = 0;
        return;
    }
    const float dt = time().deltaTime;
    const bool grounded = controller_ && controller_->collisions.below;
    const float speed = isRunning ? runningSpeed : walkSpeed;
    // velocityXSmoothing carries the smoothing's state from frame to frame. In the air the longer
    // time makes the speed change more slowly.
    velocity.x = moving ? smoothDamp(velocity.x, _direction.x * speed, velocityXSmoothing,
                                     grounded ? kSmoothGrounded : kSmoothAirborne, dt)
                        : 0;
    velocity.y -= gravity * dt;
}

void BOSS_HOGRIDER::lateUpdate() {
    if (isDead || !controller_) return;
    controller_->Move(velocity * time().deltaTime, false);
    // Otherwise gravity would pile up while standing: at 35 units/s², each 0.02 s frame adds 0.7
    // units/s downwards.
    if (controller_->collisions.above || controller_->collisions.below) velocity.y = 0;
}

void BOSS_HOGRIDER::onDestroy() {
    if (rt::Entity* bar = healthBar.get()) world().destroy(*bar);
}

bool BOSS_HOGRIDER::isFacingRight() const { return facesRight(entity()); }

void BOSS_HOGRIDER::Flip() {
    const bool wasRight = isFacingRight();
    _direction.x = -_direction.x;
    entity().setEulerAngles(rt::Vec3{0, wasRight ? 180.0f : 0.0f, 0});
}

void BOSS_HOGRIDER::LookAtPlayer() {
    const rt::Entity* c = GameManager::Instance ? GameManager::Instance->playerEntity() : nullptr;
    if (!c) return;
    const float x = entity().position().x;
    // At exactly the same x neither test holds, so the boss keeps its facing.
    if ((isFacingRight() && x > c->position().x) || (!isFacingRight() && x < c->position().x)) Flip();
}

void BOSS_HOGRIDER::TakeDamage(int damage, rt::Vec2 /*force*/, rt::Entity* /*instigator*/, rt::Vec3 /*hitPoint*/) {
    if (!isPlaying || isDead) return;
    isDead = BossBody::takeHit(damage, currentHealth, health, healthBar);
    if (isDead) {
        die();
        return;
    }
    if (anim_) anim_->setTrigger("hurt");
    SoundManager::PlaySfx(hurtSound, kHurtVolume);
}

void BOSS_HOGRIDER::die() {
    // Must come before the finishing sequence is started, or it would be stopped along with the
    // charge cycle.
    stopAllRoutines();
    cancelInvoke();
    // A stun cut short by death never reaches its own line that hides the stars.
    setStars(false);
    if (anim_) anim_->setBool("isDead", true);
    BossBody::disableColliders(entity());
    startRoutine(BossFinishingSequence::run(*this, anim_, finishingSequence()));
}

BossFinishingSequence BOSS_HOGRIDER::finishingSequence() const {
    return {dieExplosionFX, dieExplosionSize, dieExplosionSound, deadSound, _eqTime, _eqSpeed, _eqSize};
}

// The game is over: the fight stops where it is.
void BOSS_HOGRIDER::IGameOver() {
    if (isDead) return;  // its finishing sequence goes on
    // isPlaying stays true, so a later Play doesn't start the cycle again.
    stopAllRoutines();
}

void BOSS_HOGRIDER::setStars(bool shown) const {
    if (rt::Entity* stars = stunningFX.get()) stars->setActive(shown);
}
