/*
 * Flies a boss through three states picked in update: a swoop at the character while `attack` is
 * set, a retreat while `backup` is set, and otherwise a patrol between random points. A timer
 * routine sets `attack`; reaching the character, or a hit, turns the swoop into a retreat, and
 * reaching the retreat point starts the next timer. Contact with the character is handled apart
 * from these states, with its own rate limit.
 */
#include "bosses/boss3/BOSS_3.h"

#include <algorithm>
#include <cmath>

#include "player/Player.h"
#include "runtime/anim/Animator.h"
#include "runtime/core/Entity.h"
#include "runtime/core/Log.h"
#include "runtime/core/Random.h"
#include "runtime/core/World.h"
#include "runtime/physics/Collider.h"
#include "runtime/physics/Rigidbody2D.h"
#include "session/GameManager.h"
#include "session/SoundManager.h"

namespace {
constexpr float kReach = 0.1f;            // units: this close, a target is reached
constexpr float kPatrolSpeed = 0.5f;      // of speedFly
constexpr float kRetreatSpeed = 2;        // of speedFly
constexpr float kSwoopWarning = 1;        // seconds between the timer and the swoop
constexpr float kPushMinX = 10, kPushMaxX = 15;  // units/s
constexpr float kPushMinY = 5, kPushMaxY = 15;   // units/s
constexpr float kDeathLift = 200;         // upward force as it dies
}  // namespace

void BOSS_3::start() {
    SimpleBoss::start();
    if (auto* hero = world().findObjectOfType<Player>()) player = &hero->entity();
    if (PointBackUps.empty()) rt::Log::error("BOSS_3 \"" + entity().name() + "\" has no PointBackUps: it stays where it is");
    // Points laid out under the boss stay where the level put them as it flies.
    for (const rt::EntityRef& point : PointBackUps)
        if (point && point->isChildOf(entity())) point->setParent(nullptr);
    currentPatrolPoint = randomPoint();
    oldPos = currentPos = entity().position().x;
}

void BOSS_3::begin() { startRoutine(swoopTimer()); }

rt::Routine BOSS_3::swoopTimer() {
    // The warning second is part of the drawn time: a draw of 3 waits 2 s, then 1 s. A draw below
    // 1 still waits the full warning.
    co_await rt::seconds(std::max(random().range(attackMin, attackMax) - kSwoopWarning, 0.0f));
    while (!GameManager::sessionPlaying()) co_await rt::nextFrame();
    co_await rt::seconds(kSwoopWarning);
    attack = true;
    SoundManager::PlaySfx(attackSound);
}

// The patrol needs no begin(): the boss already flies between its points before the first timer
// starts.
void BOSS_3::update() {
    if (isDead) return;
    const float dt = time().deltaTime;
    if (attack) {
        // With no player found the target is the boss's own position, which counts as reached, so
        // the swoop ends at once.
        const rt::Vec2 target = player ? player->position().xy() : entity().position().xy();
        const bool characterDied = GameManager::Instance && GameManager::Instance->State == GameState::Dead;
        // The step comes first in the condition, so the boss still moves in the frame it breaks
        // off.
        if (flyTowards(target, speedAttack * dt) || characterDied) BackUp();
    } else if (backup) {
        if (flyTowards(pointOf(pointBackUp), kRetreatSpeed * speedFly * dt)) {
            backup = false;
            startRoutine(swoopTimer());
        }
    } else if (flyTowards(pointOf(currentPatrolPoint), kPatrolSpeed * speedFly * dt)) {
        currentPatrolPoint = randomPoint();
    }
    // Must follow the movement above, since it compares this frame's x with the last one's.
    faceTravel();
    if (anim() && anim()->hasParameter("attack")) anim()->setBool("attack", attack);
}

bool BOSS_3::flyTowards(rt::Vec2 target, float step) {
    const rt::Vec2 at = rt::Vec2::moveTowards(entity().position().xy(), target, step);
    entity().setPosition(rt::Vec3(at, 0));
    return (target - at).length() <= kReach;
}

// The beast is drawn facing left.
void BOSS_3::faceTravel() {
    currentPos = entity().position().x;
    // An unchanged x matches neither branch, so a hovering or purely vertical flight keeps the
    // last facing.
    if (currentPos < oldPos) entity().setLocalScale({1, 1, 1});
    else if (currentPos > oldPos) entity().setLocalScale({-1, 1, 1});
    oldPos = currentPos;
}

void BOSS_3::BackUp() {
    attack = false;
    backup = true;
    pointBackUp = randomPoint();
}

rt::EntityRef BOSS_3::randomPoint() {
    if (PointBackUps.empty()) return {};
    // The same point may be drawn again; a patrol then counts it as reached in the next frame and
    // draws anew.
    return PointBackUps[static_cast<size_t>(random().range(0, static_cast<int>(PointBackUps.size())))];
}

// A missing point holds the boss where it is.
rt::Vec2 BOSS_3::pointOf(const rt::EntityRef& point) const {
    return point ? point->position().xy() : entity().position().xy();
}

void BOSS_3::onTriggerStay(rt::Collider& other) {
    if (isDead) return;
    Player* hero = other.entity().get<Player>();
    if (!hero || !hero->isPlaying) return;
    const float now = time().time;
    // `nextDamage` holds the time of the last contact that counted, and it limits the push as well
    // as the damage.
    if (now - nextDamage < rateDamage) return;
    nextDamage = now;
    push(*hero);
    if (DamageToPlayer != 0) hero->TakeDamage(DamageToPlayer, {}, &entity(), {});
}

// Away sideways, and down for one standing or rising, up for one falling: the harder it comes
// down, the harder it bounces.
void BOSS_3::push(Player& hero) {
    const rt::Vec3 v = hero.velocity;
    const float x = std::clamp(std::fabs(v.x), kPushMinX, kPushMaxX);
    // A fall at -8 bounces up at 8, while standing still, at 0, is raised to the minimum and
    // pushes down at 5.
    const float y = std::clamp(std::fabs(v.y), kPushMinY, kPushMaxY);
    const bool rightOfBoss = hero.entity().position().x >= entity().position().x;
    hero.SetForce({rightOfBoss ? x : -x, v.y >= 0 ? -y : y}, false);
}

void BOSS_3::afterHit(bool dead) {
    if (dead && rig()) {
        // The body leaves kinematic mode first so that the upward force can move it.
        rig()->setKinematic(false);
        rig()->addForce({0, kDeathLift});
    }
    // A hit the boss survives breaks off its swoop; after death update returns early, so these
    // flags no longer steer it.
    BackUp();
}
