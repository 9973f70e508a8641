#include "bosses/bomber/BOSS_FLYING_BOMBER.h"

#include "bosses/BossBody.h"
#include <algorithm>
#include <cmath>

#include "bosses/BossFinishingSequence.h"
#include "enemies/Enemy.h"
#include "enemies/Facing.h"
#include "player/Player.h"
#include "runtime/anim/Animator.h"
#include "runtime/core/Entity.h"
#include "runtime/core/Random.h"
#include "runtime/core/World.h"
#include "runtime/physics/Rigidbody2D.h"
#include "session/GameManager.h"
#include "session/SoundManager.h"
#include "world/SpawnSystemHelper.h"

namespace {
constexpr float kHurtVolume = 0.7f;
constexpr float kBombTilt = -0.3f;  // a bomb's nose dips this much per unit of the flight direction
constexpr float kDegrees = 57.29578f;
}  // namespace

void BOSS_FLYING_BOMBER::start() {
    anim_ = entity().get<rt::Animator>();
    healthBar = Enemy::makeHealthBar(entity(), healthBarOffset);
    currentHealth = health;
    const rt::Vec2 home = entity().position().xy();
    leftPos = home + rt::Vec2{localLeftPosX, 0};
    rightPos = home + rt::Vec2{localRightPosX, 0};
    _direction = {isFacingRight() ? 1.0f : -1.0f, 0};
    // A pass's bombs can all be in the air at once: the pool holds a row of them.
    SpawnSystemHelper::Preload(bombObj, std::max(totalBombInARow, 1));
    SpawnSystemHelper::Preload(dieExplosionFX, 2);
}

void BOSS_FLYING_BOMBER::Play() { isPlaying = true; }

void BOSS_FLYING_BOMBER::update() {
    const rt::Entity* c = GameManager::Instance ? GameManager::Instance->playerEntity() : nullptr;
    const Player* hero = c ? c->get<Player>() : nullptr;
    if (!isPlaying || isDead || !GameManager::sessionPlaying() || (hero && hero->isFinish)) return;
    entity().translate({flyingSpeed * time().deltaTime * _direction.x, 0, 0});
    const float x = entity().position().x;
    if (isFacingRight() && x >= rightPos.x) turn(rightPos.x);
    else if (!isFacingRight() && x <= leftPos.x) turn(leftPos.x);
}

void BOSS_FLYING_BOMBER::turn(float turningPointX) {
    Flip();
    ResetThrowBomb();
    passStartX_ = turningPointX;
    startRoutine(throwBombs());
}

void BOSS_FLYING_BOMBER::ResetThrowBomb() {
    bombCounter = 0;
    misspoint = random().range(0, totalBombInARow);
}

// One Routine bombs for the whole fight. Position k of a pass lies k spacings from the turning point
// it started from, and the spacing leaves room for all of a pass's positions before the next turn:
// measured from the last drop instead, the frames' rounding would push the last ones past the turn,
// and a pass whose empty position was among them would have none.
rt::Routine BOSS_FLYING_BOMBER::throwBombs() {
    if (isThrowing) co_return;
    ResetThrowBomb();
    isThrowing = true;
    distance2bombs = (rightPos - leftPos).length() / static_cast<float>(std::max(totalBombInARow, 1));
    for (;;) {
        while (bombCounter >= totalBombInARow ||
               std::fabs(entity().position().x - passStartX_) < distance2bombs * static_cast<float>(bombCounter))
            co_await rt::nextFrame();
        if (bombCounter != misspoint) dropBomb();
        ++bombCounter;
        lastThrowPosX = entity().position().x;
    }
}

void BOSS_FLYING_BOMBER::dropBomb() {
    SoundManager::PlaySfx(attackSound);
    rt::Entity* bomb = SpawnSystemHelper::Spawn(world(), bombObj, throwPosition(), false);
    if (!bomb) return;
    const rt::Vec2 nose = entity().right() + rt::Vec2{0, kBombTilt};
    bomb->setEulerAngles({0, 0, std::atan2(nose.y, nose.x) * kDegrees});
    if (auto* body = bomb->get<rt::Rigidbody2D>()) {
        body->setVelocity({});
        body->setAngularVelocity(0);
    }
    bomb->setActive(true);
}

rt::Vec3 BOSS_FLYING_BOMBER::throwPosition() const {
    return (throwPoint ? throwPoint.get() : &entity())->position();
}

bool BOSS_FLYING_BOMBER::isFacingRight() const { return facesRight(entity()); }

void BOSS_FLYING_BOMBER::Flip() {
    const bool wasRight = isFacingRight();
    _direction.x = -_direction.x;
    entity().setEulerAngles(rt::Vec3{0, wasRight ? 180.0f : 0.0f, 0});
}

void BOSS_FLYING_BOMBER::TakeDamage(int damage, rt::Vec2 /*force*/, rt::Entity* /*instigator*/, rt::Vec3 /*hitPoint*/) {
    if (!isPlaying || isDead) return;
    isDead = BossBody::takeHit(damage, currentHealth, health, healthBar);
    if (isDead) {
        die();
        return;
    }
    if (anim_) anim_->setTrigger("hurt");
    SoundManager::PlaySfx(hurtSound, kHurtVolume);
}

void BOSS_FLYING_BOMBER::die() {
    stopAllRoutines();
    cancelInvoke();
    if (anim_) anim_->setBool("isDead", true);
    BossBody::disableColliders(entity());
    // It stays in the air until the sequence puts it away.
    startRoutine(BossFinishingSequence::run(
        *this, anim_, {dieExplosionFX, dieExplosionSize, dieExplosionSound, deadSound, _eqTime, _eqSpeed, _eqSize}));
}

void BOSS_FLYING_BOMBER::IGameOver() { stopAllRoutines(); }
