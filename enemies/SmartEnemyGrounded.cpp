#include "enemies/SmartEnemyGrounded.h"

#include <algorithm>
#include <cmath>

#include "enemies/CheckTargetHelper.h"
#include "enemies/EnemyBomberAttack.h"
#include "enemies/EnemyCallMinion.h"
#include "enemies/EnemyMeleeAttack.h"
#include "enemies/EnemyRangeAttack.h"
#include "enemies/EnemyThrowAttack.h"
#include "player/Controller2D.h"
#include "player/Player.h"
#include "player/SmoothDamp.h"
#include "runtime/anim/Animator.h"
#include "runtime/core/Entity.h"
#include "runtime/core/Log.h"
#include "runtime/core/Time.h"
#include "runtime/core/World.h"
#include "runtime/physics/BoxCollider2D.h"
#include "runtime/physics/Collider.h"
#include "runtime/physics/Physics.h"
#include "session/GameManager.h"

namespace {

constexpr float kSmoothGrounded = 0.1f;    // seconds to reach the walking speed on the ground
constexpr float kSmoothAirborne = 0.2f;    // ... and in the air
constexpr float kFallOutGravity = 35;      // units/s², a dead body dropping through the level
constexpr float kFlipDeadZone = 0.1f;      // no turning round for a character straight above
constexpr float kLookRadius = 8;           // how far it looks round for the character's direction
constexpr float kDestroyDelay = 2;         // seconds a dead body lies before it goes
constexpr float kMinLookLength = 0.00001f;
constexpr float kAtLimit = 0.001f;         // units: a patroller held at its limit is there
constexpr float kChaseAttackReach = 0.3f;  // units across from its post by the character
// Aim angles (degrees) by the direction to the character.
constexpr float kAimStraight = 0.9f;       // |y| beyond this: straight up or down
constexpr float kAimSideways = 0.5f;       // |x| beyond this: a level or diagonal aim
constexpr int kAimUp = 90, kAimDiagonal = 45;
constexpr float kAfterCallingMinion = 2;   // seconds a caller waits after a call before it checks again

rt::Entity* character() { return GameManager::Instance ? GameManager::Instance->playerEntity() : nullptr; }

}  // namespace

void SmartEnemyGrounded::awake() {
    Enemy::awake();
    if (!controller || !checkTarget)
        rt::Log::error("SmartEnemyGrounded \"" + entity().name() + "\" needs a Controller2D and a CheckTargetHelper");
    _direction = {isFacingRight() ? 1.0f : -1.0f, 0};
    isPlaying = true;
    isSocking = false;
    if (controller) controller->collisions.faceDir = 1;
    meleeAttack = entity().get<EnemyMeleeAttack>();
    rangeAttack = entity().get<EnemyRangeAttack>();
    throwAttack = entity().get<EnemyThrowAttack>();
    bomberAttack = entity().get<EnemyBomberAttack>();
    callMinion = entity().get<EnemyCallMinion>();
    if (meleeAttack && meleeAttack->MeleeObj) meleeAttack->MeleeObj->setActive(attackType == ATTACKTYPE::MELEE);
}

void SmartEnemyGrounded::update() {
    Enemy::update();
    const float speed = std::fabs(velocity.x);
    AnimSetFloat("speed", speed);
    AnimSetBool("isRunning", speed > walkSpeed);
    if (!controller || !checkTarget) return;
    if (!isPlaying || isSocking || !characterIsPlaying() || enemyEffect == ENEMYEFFECT::SHOKING) {
        velocity.x = 0;
        return;
    }
    if (isPlayerDetected) {
        CheckTargetAndFlip();
        if (attackType == ATTACKTYPE::RANGE) aimAtCharacter();
    } else if (checkTarget->CheckTarget(isFacingRight() ? 1 : -1))
        DetectPlayer(delayAttackWhenDetectPlayer);
    turnAtLimits();
}

// Blocked: a wall in the way, or a ledge ahead that it may not walk off.
bool SmartEnemyGrounded::isBlocked() const {
    const Controller2D::CollisionInfo& c = controller->collisions;
    const bool ledgeAhead = !canBeFallDown && c.below && !controller->isGrounedAhead(isFacingRight());
    return (velocity.x > 0 && c.right) || (velocity.x < 0 && c.left) || ledgeAhead;
}

void SmartEnemyGrounded::turnAtLimits() {
    const bool blocked = isBlocked();
    if ((isPlayerDetected && enemyState == ENEMYSTATE::WALK) || allowLookAtPlayer || isParachute) {
        CheckTargetAndFlip();
        isWaiting = blocked;
        return;
    }
    if (isWaiting) {
        waitingTime += time().deltaTime;
        if (waitingTime >= waitingTurn && !isPlayerDetected) {
            isWaiting = false;
            waitingTime = 0;
            Flip();
        }
        return;
    }
    if (blocked) {
        isWaiting = true;
        return;
    }
    const float x = entity().position().x;
    const bool right = isFacingRight();
    if (!isPlayerDetected && ((!right && x <= _patrolLimitLeft + kAtLimit) || (right && x >= _patrolLimitRight - kAtLimit)))
        isWaiting = true;
}

// The aim snaps to level, diagonal or straight; between the bands it keeps the last one.
void SmartEnemyGrounded::aimAtCharacter() {
    if (!CheckTargetDirection()) return;
    const rt::Vec2 d = lookAtPlayerDirection;
    if (d.x == 0 && d.y == 0)
        aim_angle = 0;
    else if (d.y > kAimStraight)
        aim_angle = kAimUp;
    else if (d.y < -kAimStraight)
        aim_angle = -kAimUp;
    else if (std::fabs(d.x) > kAimSideways) {
        if (d.y > -kAimSideways && d.y < kAimSideways)
            aim_angle = 0;
        else if (d.y > kAimSideways)
            aim_angle = kAimDiagonal;
        else if (d.y < -kAimSideways)
            aim_angle = -kAimDiagonal;
    }
    AnimSetInt("lookAngle", aim_angle);
}

bool SmartEnemyGrounded::characterIsPlaying() const {
    const rt::Entity* c = character();
    const Player* p = c ? c->get<Player>() : nullptr;
    return p && p->isPlaying;
}

void SmartEnemyGrounded::lateUpdate() {
    if (!GameManager::sessionPlaying() || !controller) return;
    const float dt = time().deltaTime;
    if (!isPlaying || isSocking || enemyEffect == ENEMYEFFECT::SHOKING) {
        if (isDead && dieBehavior == DIEBEHAVIOR::FALLOUT)
            fallOut(dt);
        else
            velocity = {};
        return;
    }
    if (!characterIsPlaying()) return;
    walk(dt);
    countStanding(dt);
    const Controller2D::CollisionInfo& c = controller->collisions;
    if (c.above || c.below) velocity.y = 0;
    if (c.below && isParachute) Parachute(false);
    if (isPlayerDetected && allowCheckAttack) {
        CheckAttack();
        return;
    }
    // A thrower that throws all the time does not wait to see the character.
    if (attackType == ATTACKTYPE::THROW && throwAttack && throwAttack->throwAction == EnemyThrowAttack::ThrowAction::ThrowAuto)
        throwAttackCheck();
}

void SmartEnemyGrounded::walk(float dt) {
    const Controller2D::CollisionInfo& c = controller->collisions;
    velocity.x = isWaiting ? 0
                           : smoothDamp(velocity.x, _direction.x * moveSpeed, velocityXSmoothing,
                                        c.below ? kSmoothGrounded : kSmoothAirborne, dt);
    velocity.y -= gravity * dt;
    if (isParachute)
        velocity = velocity * parachuteSpeedPercent;
    else if (enemyState != ENEMYSTATE::WALK || enemyEffect == ENEMYEFFECT::FREEZE || (velocity.x < 0 && c.left) ||
             (isPlayerDetected && velocity.x > 0 && c.right))
        velocity.x = 0;
    if (isPlayerDetected && (enemyType == ENEMYTYPE::INWATER || enemyType == ENEMYTYPE::FLY)) chase(dt);
    if (isStopping) velocity = {};
    if (onlyMoveWhenGrounded && !c.below) velocity.x = 0;
    rt::Vec3 step = velocity * dt;
    if (!isPlayerDetected) step.x = keptInPatrol(step.x);
    controller->Move(step, false);
}

// Swimming or flying after the character: it holds itself at chasingOffset, on the side it
// faces from, and strikes only from there. A swimmer never rises out of its water.
void SmartEnemyGrounded::chase(float dt) {
    if (enemyState == ENEMYSTATE::RUSHINTOPLAYER) {
        velocity = rt::Vec3(rushIntoPlayerDirection * rushIntoPlayerSpeed, 0);
        return;
    }
    const rt::Entity* c = character();
    if (enemyState != ENEMYSTATE::WALK || !c) {
        velocity = {};
        return;
    }
    const rt::Vec2 at = entity().position().xy();
    const rt::Vec2 post = c->position().xy() +
                          rt::Vec2{std::fabs(chasingOffset.x) * (isFacingRight() ? -1.0f : 1.0f), chasingOffset.y};
    const rt::Vec2 to = post - at;
    const float length = to.length();
    // Arriving, it stops on its post instead of swinging across it.
    const rt::Vec2 v = length <= moveSpeed * dt ? (dt > 0 ? to * (1 / dt) : rt::Vec2{}) : to * (moveSpeed / length);
    velocity = rt::Vec3(v, 0);
    allowCheckAttack = std::fabs(at.x - post.x) < kChaseAttackReach;
    if (enemyType == ENEMYTYPE::INWATER && at.y > waterLimitUp && velocity.y > 0) velocity.y = 0;
}

// A patrol's step ends at its limit: the turn there waits with the enemy inside.
float SmartEnemyGrounded::keptInPatrol(float dx) const {
    const float x = entity().position().x;
    if (dx > 0 && x + dx > _patrolLimitRight) return std::max(0.0f, _patrolLimitRight - x);
    if (dx < 0 && x + dx < _patrolLimitLeft) return std::min(0.0f, _patrolLimitLeft - x);
    return dx;
}

// Colliders off (the death set that), it falls through the level.
void SmartEnemyGrounded::fallOut(float dt) {
    velocity.y -= kFallOutGravity * dt;
    controller->Move(velocity * dt, false);
}

// Standing idle after the character long enough, it gives the character up.
void SmartEnemyGrounded::countStanding(float dt) {
    if (isPlayerDetected && velocity.x == 0 && enemyState == ENEMYSTATE::IDLE) {
        countingStanding += dt;
        if (countingStanding >= dismissPlayerWhenStandSecond) DismissDetectPlayer();
        return;
    }
    countingStanding = 0;
}

void SmartEnemyGrounded::DetectPlayer(float delayChase) {
    isWaiting = false;
    Enemy::DetectPlayer(delayChase);
    switch (detectPlayerAct) {
    case DETECTPLAYER::WalkAndCheckAttack: moveSpeed = walkSpeed; break;
    case DETECTPLAYER::RunAndCheckAttack: moveSpeed = runSpeed; break;
    case DETECTPLAYER::RushIntoPlayer: allowCheckAttack = false; break;
    case DETECTPLAYER::Alarm: rt::Log::error("No set Alarm"); break;
    }
}

void SmartEnemyGrounded::DismissDetectPlayer() {
    Enemy::DismissDetectPlayer();
    switch (dismissDetectPlayerAct) {
    case DISMISSDETECTPLAYER::WalkAndPatrol: moveSpeed = walkSpeed; break;
    case DISMISSDETECTPLAYER::RunAndPatrol: moveSpeed = runSpeed; break;
    case DISMISSDETECTPLAYER::Stand: moveSpeed = 0; break;
    }
}

void SmartEnemyGrounded::Parachute(bool openParachute) {
    isParachute = openParachute;
    Enemy::Parachute(openParachute);
    AnimSetBool("parachute", openParachute);
}

void SmartEnemyGrounded::Hit() {
    if (!isPlaying) return;
    Enemy::Hit();
    if (isDead) return;
    AnimSetTrigger("hit");
    if (enemyState == ENEMYSTATE::EATING) {
        SetEnemyState(ENEMYSTATE::WALK);
        AnimSetBool("eating", false);
    }
    if (!isParachute) startRoutine(pushBack(sockingTime));
}

void SmartEnemyGrounded::KnockBack(rt::Vec2 /*force*/) { startRoutine(pushBack(timeShocking)); }

// Stunned: it stands where the blow caught it until the stun is over.
rt::Routine SmartEnemyGrounded::pushBack(float delay) {
    isSocking = true;
    if (isDead) {
        Die();
        co_return;
    }
    co_await rt::seconds(delay);
    velocity = {};
    isSocking = false;
    isPlaying = true;
}

void SmartEnemyGrounded::Die() {
    if (isDead) return;
    Enemy::Die();
    cancelInvoke();
    for (const auto& b : entity().behaviours())
        if (auto* box = dynamic_cast<rt::BoxCollider2D*>(b.get())) box->setEnabled(false);
    if (enemyEffect == ENEMYEFFECT::FREEZE) {
        entity().setActive(false);
        return;
    }
    AnimSetTrigger("die");
    if (enemyEffect == ENEMYEFFECT::BURNING) return;  // the burn takes the body away
    stopAllRoutines();
    world().destroy(entity(), kDestroyDelay);
}

void SmartEnemyGrounded::CheckTargetAndFlip() {
    const rt::Entity* c = character();
    if (!c) return;
    const float x = entity().position().x;
    const float characterX = c->position().x;
    if (std::fabs(x - characterX) <= kFlipDeadZone) return;
    if (isFacingRight() != (characterX > x)) Flip();
}

bool SmartEnemyGrounded::CheckTargetDirection() {
    rt::Physics* physics = world().system<rt::Physics>();
    if (!physics) return false;
    const rt::Vec2 at = entity().position().xy();
    const rt::RaycastHit hit = physics->circlecast(at, kLookRadius, {0, 0}, 0, playerLayer);
    if (!hit) return false;
    const rt::Vec2 to = hit.collider->entity().position().xy() - at;
    lookAtPlayerDirection = to.length() <= kMinLookLength ? rt::Vec2{} : to.normalized();
    return true;
}

void SmartEnemyGrounded::Flip() {
    _direction.x = -_direction.x;
    rt::Vec3 e = entity().eulerAngles();
    e.y = isFacingRight() ? 180.0f : 0.0f;
    entity().setEulerAngles(e);
}

void SmartEnemyGrounded::CheckAttack() {
    switch (attackType) {
    case ATTACKTYPE::MELEE: meleeAttackCheck(); break;
    case ATTACKTYPE::RANGE: rangeAttackCheck(); break;
    case ATTACKTYPE::THROW: throwAttackCheck(); break;
    case ATTACKTYPE::CALLMINION:
        if (callMinion && callMinion->CanCallMinion()) CallMinion();
        break;
    case ATTACKTYPE::BOMBER:
        if (bomberAttack) bomberAttack->Attack();
        break;
    case ATTACKTYPE::NONE: break;
    }
}

void SmartEnemyGrounded::meleeAttackCheck() {
    if (!meleeAttack || !meleeAttack->AllowAction()) return;
    if (meleeAttack->CheckPlayer(isFacingRight())) {
        SetEnemyState(ENEMYSTATE::ATTACK);
        meleeAttack->Action();
        AnimSetTrigger("melee");
    } else if (!meleeAttack->isAttacking && enemyState == ENEMYSTATE::ATTACK) {
        SetEnemyState(ENEMYSTATE::WALK);
    }
}

// Each allowed check fires one shot in the aim of the moment: a burst follows a moving character.
void SmartEnemyGrounded::rangeAttackCheck() {
    if (!rangeAttack || !rangeAttack->AllowAction()) return;
    CheckTargetDirection();
    SetEnemyState(ENEMYSTATE::ATTACK);
    AnimSetTrigger("shoot");
    // Never aimed yet (the character out of its look round): straight ahead, not along a stale bullet.
    rangeAttack->Shoot(lookAtPlayerDirection == rt::Vec2{} ? _direction : lookAtPlayerDirection);
    DetectPlayer(0);
}

void SmartEnemyGrounded::throwAttackCheck() {
    if (!throwAttack || !throwAttack->AllowAction()) return;
    SetEnemyState(ENEMYSTATE::ATTACK);
    if (throwAttack->CheckPlayer()) {
        throwAttack->Action();
        AnimSetTrigger("throw");
    } else if (!throwAttack->isAttacking && enemyState == ENEMYSTATE::ATTACK) {
        SetEnemyState(ENEMYSTATE::WALK);
    }
}

// Only a strike under way lands a blow: the same clip also plays while it eats or rushes.
void SmartEnemyGrounded::AnimMeleeAttackStart() {
    if (meleeAttack && meleeAttack->isAttacking) meleeAttack->Check4Hit();
}

void SmartEnemyGrounded::AnimMeleeAttackEnd() {
    if (meleeAttack) meleeAttack->EndCheck4Hit();
}

void SmartEnemyGrounded::AnimThrow() {
    if (!throwAttack) return;
    CheckTargetDirection();
    throwAttack->Throw(isFacingRight(), lookAtPlayerDirection);
}

void SmartEnemyGrounded::CallMinion() {
    AnimSetTrigger("callMinion");
    SetEnemyState(ENEMYSTATE::ATTACK);
    allowCheckAttack = false;
}

void SmartEnemyGrounded::AnimCallMinion() {
    if (!callMinion) return;
    callMinion->CallMinion(isFacingRight());
    invoke("AllowCheckAttack", kAfterCallingMinion);
}
