// The first boss's attack Routines, each raising its flag while it runs.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "bosses/BOSS_1.h"
#include "enemies/ChasingStone.h"
#include "enemies/FallingProjectileBullet.h"
#include "player/Player.h"
#include "player/camera/CameraPlay.h"
#include "player/weapons/TornadoBullet.h"
#include "runtime/anim/Animator.h"
#include "runtime/core/Entity.h"
#include "runtime/core/Random.h"
#include "runtime/core/World.h"
#include "runtime/physics/Collider.h"
#include "runtime/physics/Physics.h"
#include "session/GameManager.h"
#include "session/SoundManager.h"
#include "world/AutoDestroy.h"
#include "world/SpawnSystemHelper.h"

namespace {

// Tolerance on each axis for flyTo: both x and y must be this close to the point before the flight
// ends.
constexpr float kArrived = 0.1f;
constexpr float kCeilingProbe = 100;
// Gap kept between a low ceiling and the spawned row, so the row does not start inside the ground
// layer.
constexpr float kUnderCeiling = 0.6f;
constexpr float kDiveProbe = 100;
constexpr float kDiveHitRadius = 1;
constexpr float kDiveForceUp = 3;
constexpr float kStoneRise = 0.5f;          // stones of a tracking throw start this much apart
constexpr float kSpreadVolume = 0.7f;
constexpr float kTornadoLift = 0.1f;
constexpr float kBoomerangClearance = 0.4f;  // the boomerang turns this far short of a wall (its radius and a little)

// One unit above the feet. The ceiling probe starts here and the dive aims here, so neither works
// from the floor line itself.
rt::Vec2 headOf(rt::Vec2 feet) { return feet + rt::Vec2{0, 1}; }

}  // namespace

void BOSS_1::DisappearShowAction() { startRoutine(disappearShow()); }

// The flag covers both one-second waits, so the attack lasts about two seconds with the jump in
// the middle.
rt::Routine BOSS_1::disappearShow() {
    disapearing = true;
    SoundManager::PlaySfx(disappearSound);
    co_await rt::seconds(1);
    // The check keeps an empty list from being indexed; the boss then stays where it is, with the
    // sounds and waits unchanged. The index relies on the integer range leaving out its upper
    // bound.
    if (!disappearPoints.empty())
        entity().setPosition(disappearPoints[static_cast<size_t>(random().range(0, static_cast<int>(disappearPoints.size())))]);
    SoundManager::PlaySfx(disappearSound);
    co_await rt::seconds(1);
    disapearing = false;
}

void BOSS_1::ThrowStoneCoAction() { startRoutine(throwStone()); }

// Starts the throw animation only; the stones come from AnimThrowAttack. No flag is raised here,
// which is why Boss1AttackOrder waits a fixed second for this attack.
rt::Routine BOSS_1::throwStone() {
    SoundManager::PlaySfx(throwSound);
    if (anim_) anim_->setTrigger("Throw");
    startRoutine(IdleDelay(0.2f, 1));
    co_await rt::nextFrame();
}

void BOSS_1::AnimThrowAttack() {
    // Checked again here because the boss may have died between the trigger and this call.
    if (isDead || !Stone) return;
    const rt::Vec3 from = attackPoint ? attackPoint->position() : entity().position();
    for (int i = 0; i < speadBullet; ++i) {
        // Tracking stones are stacked upwards so they do not share a start: three of them begin 0,
        // 0.5 and 1 above the attack point. Stones that do not track all start at the same place.
        const rt::Vec3 at = useTrack ? from + rt::Vec3{0, static_cast<float>(i) * kStoneRise, 0} : from;
        // Spawned inactive, so Init and the lifetime are in place before the stone is switched on.
        rt::Entity* stone = SpawnSystemHelper::Spawn(world(), Stone, at, false);
        if (!stone) continue;
        // The first argument fans the volley around zero by integer division: three stones get 1,
        // 0 and -1, four get 2, 1, 0 and -1.
        if (auto* chasing = stone->get<ChasingStone>())
            chasing->Init(static_cast<float>(speadBullet / 2 - i), 0, useTrack);
        if (auto* life = stone->get<AutoDestroy>()) life->destroyAfterTime = ts_timeToLive;
        stone->setActive(true);
    }
}

void BOSS_1::SpeedAttackCoAction() { startRoutine(speedAttack()); }

// Raises the speed multiplier for speedAttackTime seconds. It is put back to 1, not to an earlier
// value, so any other change to mulSpeed is lost when this ends.
rt::Routine BOSS_1::speedAttack() {
    SoundManager::PlaySfx(speedAttackSound);
    isAttackSpeed = true;
    mulSpeed = Speed;
    setGhostTrail(speedAttackUseGhostFX);
    co_await rt::seconds(speedAttackTime);
    isAttackSpeed = false;
    mulSpeed = 1;
    setGhostTrail(false);
}

void BOSS_1::SuperAttackCoAction() { startRoutine(superAttack()); }

// Fires one bullet per delayPerAttack and also waits after the last one: three bullets at 2
// seconds keep the flag up for 6. The loop ends early once the session is no longer playing.
rt::Routine BOSS_1::superAttack() {
    superAttackCurrentBulletNumber = 0;
    isSuperAttacking = true;
    while (superAttackCurrentBulletNumber < attackTimes && GameManager::sessionPlaying()) {
        SpawnSystemHelper::Spawn(world(), SuperAttackBullet, {});
        if (useWaveAnimation && anim_) anim_->setTrigger("SuperAttack");
        SoundManager::PlaySfx(superAttackSound);
        co_await rt::seconds(delayPerAttack);
        ++superAttackCurrentBulletNumber;
    }
    isSuperAttacking = false;
}

void BOSS_1::FallingObjectAttackCoAction() { startRoutine(fallingObjectAttack()); }

// Spawns a row of falling objects above the character as it stands now; the row's position is not
// updated here afterwards.
rt::Routine BOSS_1::fallingObjectAttack() {
    isFallingObjectAttack = true;
    const rt::Vec2 feet = characterPosition();
    float height = distancePlayerHeadFA;
    if (rt::Physics* physics = world().system<rt::Physics>()) {
        // The ray starts a unit above the feet but the distance is measured from the feet. With
        // distancePlayerHeadFA at 6 and a ceiling 4 above the feet, the row goes to 3.4; with no
        // ceiling nearer than 6 it stays at 6.
        const rt::RaycastHit ceiling = physics->raycast(headOf(feet), {0, 1}, kCeilingProbe, layerGround);
        if (ceiling && rt::Vec2::distance(feet, ceiling.point) < distancePlayerHeadFA)
            height = rt::Vec2::distance(feet, ceiling.point) - kUnderCeiling;
    }
    // Kept inactive until Init has passed on the count, delay, speed and spacing.
    if (rt::Entity* row = SpawnSystemHelper::Spawn(world(), fallingAttackBullet, rt::Vec3(feet + rt::Vec2{0, height}, 0), false)) {
        if (auto* falling = row->get<FallingProjectileBullet>()) falling->Init(numberBulletFA, delayFA, speedFA, spaceFA);
        row->setActive(true);
    }
    if (anim_) anim_->setTrigger("fallingAttack");
    SoundManager::PlaySfx(soundBPrepareFA);
    // The second animation starts a tenth of a second before the delay given to the row runs out:
    // a delayFA of 1 waits 0.9 seconds.
    co_await rt::seconds(delayFA - 0.1f);
    if (anim_) anim_->setTrigger("fallingAttackB");
    SoundManager::PlaySfx(soundAttackFA);
    co_await rt::seconds(1);
    isFallingObjectAttack = false;
}

// The two arguments choose what happens in the air: a spread shot, a stone throw, or the dive when
// both are false. The spread shot wins if both are true.
void BOSS_1::FlyingAttackCoAction(bool throwStone, bool throwSpreadBullet) {
    startRoutine(flyingAttack(throwStone, throwSpreadBullet));
}

// Straight at `point`, the position set each frame (the flight ignores the mover).
rt::Routine BOSS_1::flyTo(rt::Vec2 point, float flySpeed, bool facePlayer) {
    for (;;) {
        const rt::Vec2 at = entity().position().xy();
        // Tested before moving, so a boss already at the point returns without spending a frame.
        // moveTowards stops at the point, so a fast flight cannot overshoot; flySpeed must be
        // above zero for the loop to end.
        if (std::fabs(at.x - point.x) <= kArrived && std::fabs(at.y - point.y) <= kArrived) co_return;
        if (facePlayer) LookAtPlayer();
        entity().setPosition(rt::Vec3(rt::Vec2::moveTowards(at, point, flySpeed * time().deltaTime), 0));
        co_await rt::nextFrame();
    }
}

// Flies to a random fly point, then shoots, throws or dives. Each branch falls through to the
// shared ending, which clears the animator switches and the flags.
rt::Routine BOSS_1::flyingAttack(bool throwStone, bool throwSpreadBullet) {
    isFlyingAttack = true;
    if (anim_) anim_->setBool("isFlying", true);
    if (!flyPoints.empty()) {
        const rt::Vec3 point = flyPoints[static_cast<size_t>(random().range(0, static_cast<int>(flyPoints.size())))];
        co_await flyTo(point.xy(), fly_speed, true);
    }
    // Effects, the dive's ray and the hit test use this point; without a configured centre the
    // boss's own position serves.
    const rt::Entity* centre = centerPoint ? centerPoint.get() : &entity();
    if (throwSpreadBullet || throwStone) {
        co_await rt::seconds(random().range(0.5f, 2.0f));
        LookAtPlayer();
        if (throwSpreadBullet) {
            // Only the trigger is set here; AnimSpreadAttack releases the shot.
            if (anim_) anim_->setTrigger("SkillSpread");
        } else {
            ThrowStoneCoAction();
        }
        co_await rt::seconds(random().range(0.5f, 1.0f));
    } else {
        isFlyingAttackPrepare = true;
        SoundManager::PlaySfx(soundFlyingAttackPrepare, 0.7f);
        SpawnSystemHelper::Spawn(world(), FlyingAttackBeginFX, centre->position());
        co_await rt::seconds(waitingBeforeAttack);
        // Looked up after the wait, because the character may have stopped playing meanwhile. The
        // dive is then skipped and the boss goes straight to the ending.
        const Player* hero = character() ? character()->get<Player>() : nullptr;
        if (hero && hero->isPlaying) {
            LookAtPlayer();
            const rt::Vec2 from = centre->position().xy();
            const rt::Vec2 aim = headOf(characterPosition());
            // The head is the fallback target. A ground hit replaces it, so the dive carries on
            // through the player: from a centre at (0, 5) past a head at (3, 2), with ground at
            // height 0, it ends at (5, 0).
            targetFlyingAttack = aim;
            if (rt::Physics* physics = world().system<rt::Physics>(); physics && GameManager::Instance)
                if (const rt::RaycastHit ground = physics->raycast(from, (aim - from).normalized(), kDiveProbe, GameManager::Instance->groundLayer))
                    targetFlyingAttack = ground.point;
            SoundManager::PlaySfx(airAttackSound);
            if (anim_) anim_->setBool("isFlyingAttack", true);
            co_await flyTo(targetFlyingAttack, flyAttackSpeed, false);
            SpawnSystemHelper::Spawn(world(), FlyingAttackEndFX, entity().position());
            SoundManager::PlaySfx(soundFlyingAttackExplosion);
            rt::Physics* physics = world().system<rt::Physics>();
            if (physics && GameManager::Instance) {
                // With zero direction and distance the cast acts as an overlap test: it finds a
                // player within one unit of the centre where the dive ended.
                const rt::RaycastHit hit = physics->circlecast(centre->position().xy(), kDiveHitRadius, {0, 0}, 0,
                                                               GameManager::Instance->playerLayer);
                if (auto* target = hit ? hit.collider->entity().get<ICanTakeDamage>() : nullptr)
                    target->TakeDamage(flyingAttackDamage, {0, kDiveForceUp}, &entity(), rt::Vec3(hit.point, 0));
            }
        }
    }
    if (anim_) {
        anim_->setBool("isFlying", false);
        anim_->setBool("isFlyingAttack", false);
    }
    // flyTo set positions directly, so any velocity left over is cleared before the flags drop and
    // the attack order moves on.
    velocity = {};
    isFlyingAttack = false;
    isFlyingAttackPrepare = false;
}

void BOSS_1::AnimSpreadAttack() {
    SoundManager::PlaySfx(spreadBulletAttackSound, kSpreadVolume);
    if (!spreadBullet || !SpawnSystemHelper::instance) return;
    // Fetched inactive so that it is moved to the boss before it is switched on.
    if (rt::Entity* shot = SpawnSystemHelper::instance->GetNextObject(spreadBullet, false)) {
        shot->setPosition(entity().position());
        shot->setActive(true);
    }
}

void BOSS_1::TORNADOAttackCoAction() { startRoutine(tornadoAttack()); }

// Triggers the animation, then holds until AnimTornatoAttack opens TA_allowSpawn. After that,
// three tornadoes 0.5 seconds apart take 1.5 seconds, plus one more second before the flag drops.
rt::Routine BOSS_1::tornadoAttack() {
    isTornadoAttacking = true;
    if (anim_) anim_->setTrigger(TA_Trigger);
    while (!TA_allowSpawn) co_await rt::nextFrame();
    for (int i = 0; i < TA_numberOfTornado; ++i) {
        // A tornado launches as it becomes active, so it is set up first.
        if (rt::Entity* t = SpawnSystemHelper::Spawn(world(), TA_Tornado, entity().position() + rt::Vec3{0, kTornadoLift, 0}, false)) {
            if (auto* tornado = t->get<TornadoBullet>()) tornado->Init(TA_twoDirection, TA_damagePerBullet, TA_bulletSpeed);
            t->setActive(true);
        }
        co_await rt::seconds(TA_timneDelayTornado);
    }
    co_await rt::seconds(1);
    isTornadoAttacking = false;
    // Closed again so the next tornado attack waits for its own animation.
    TA_allowSpawn = false;
}

void BOSS_1::AnimTornatoAttack() {
    if (isDead) return;
    TA_allowSpawn = true;
    if (TA_earthQuakeFX) CameraPlay::EarthQuakeShake();
    SoundManager::PlaySfx(TA_sound);
}

// The far end of the boomerang's flight: BA_distance ahead, or short of the first wall on the way.
rt::Vec2 BOSS_1::boomerangTurn(rt::Vec2 from) const {
    const rt::Vec2 ahead{isFacingRight() ? 1.0f : -1.0f, 0};
    rt::Physics* physics = world().system<rt::Physics>();
    const rt::RaycastHit wall = physics ? physics->raycast(from, ahead, BA_distance, layerGround) : rt::RaycastHit{};
    // A wall 3 away gives a reach of 2.6, and one nearer than the clearance gives 0, never a
    // negative reach. A hit at distance zero counts as no wall.
    const float reach = wall && wall.distance > 0 ? std::max(wall.distance - kBoomerangClearance, 0.0f) : BA_distance;
    return from + ahead * reach;
}

void BOSS_1::BoomerangAttackCoAction() { startRoutine(boomerangAttack()); }

rt::Routine BOSS_1::boomerangAttack() {
    isBoomerangeAttacking = true;
    if (anim_) anim_->setBool("boomerangAttack", true);
    velocity.x = 0;
    // Cleared before the wait so a signal left from earlier cannot release this throw, and cleared
    // again once used.
    allowThrowObject = false;
    while (!allowThrowObject) co_await rt::nextFrame();
    allowThrowObject = false;
    SoundManager::PlaySfx(BA_soundBegin);
    const rt::Entity* start = BA_startPoint ? BA_startPoint.get() : &entity();
    _BA_bullet = SpawnSystemHelper::Spawn(world(), BA_bullet, start->position());
    const rt::Vec2 target = boomerangTurn(start->position().xy());
    float angle = 0;
    while (angle < 180) {
        // The angle is in degrees, so BA_bulletSpeed is degrees per second: 180 makes the whole
        // trip in one second, turning at 90 degrees. It must be above zero for the loop to end.
        angle += BA_bulletSpeed * time().deltaTime;
        // Read anew each frame, so the boomerang comes back to where the start point is now, while
        // the turning point stays fixed.
        const rt::Vec2 from = start->position().xy();
        // The sine gives the way out and back: 0.5 at 30 degrees, 1 at 90, 0.5 again at 150. The
        // clamp covers the last step, which can pass 180 and turn the sine negative.
        const float out = std::clamp(std::sin(angle * std::numbers::pi_v<float> / 180), 0.0f, 1.0f);
        if (_BA_bullet) _BA_bullet->setPosition(rt::Vec3(rt::Vec2::lerp(from, target, out), 0));
        co_await rt::nextFrame();
    }
    destroyBoomerang();
    isBoomerangeAttacking = false;
    if (anim_) anim_->setBool("boomerangAttack", false);
    SoundManager::PlaySfx(BA_soundEnd);
    velocity.x = 0;
}
