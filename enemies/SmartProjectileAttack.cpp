#include "enemies/SmartProjectileAttack.h"

#include <cmath>
#include <limits>
#include <numbers>

#include "enemies/ArrowProjectile.h"
#include "runtime/anim/Animator.h"
#include "runtime/core/Entity.h"
#include "runtime/core/Log.h"
#include "runtime/core/Time.h"
#include "runtime/core/World.h"
#include "runtime/data/Instantiate.h"
#include "runtime/physics/Physics.h"
#include "session/SoundManager.h"

namespace {

constexpr float kNoneYet = 2147483648.0f;  // the closest approach before the first arc
// Arc samples one search may take, every arc together: far more than any arc that comes down
// needs (a few thousand each), and a bound on one that never does (gravity pulling up or none).
constexpr int kSampleBudget = 400000;
constexpr int kArrowCopies = 2;            // made with the archer, so a shot makes nothing new
constexpr float kReloadSettle = 0.1f;      // seconds before the reload counts
constexpr float kReadyPause = 0.2f;        // seconds in the idle pose before the next shot
constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;

rt::Vec2 directionOf(float degrees) { return {std::cos(degrees / kDegrees), std::sin(degrees / kDegrees)}; }

}  // namespace

void SmartProjectileAttack::awake() {
    anim = entity().get<rt::Animator>();
    if (!arrow) return;
    for (int i = 0; i < kArrowCopies; ++i)
        if (rt::Entity* e = rt::instantiateOrLog(world(), *arrow, nullptr, entity().position())) {
            e->setActive(false);
            arrows_.push_back(e);
        }
}

bool SmartProjectileAttack::Shoot(rt::Entity* target) {
    if (!isAvailable) return false;
    forceManualShoot = shootingTarget == ShootingTarget::DetectedTarget && target;
    if (forceManualShoot) forceManualShootPoint = target->position().xy();
    const rt::Vec2 aim = forceManualShoot ? forceManualShootPoint : fixedTarget ? fixedTarget->position().xy() : rt::Vec2{};
    isTargetRight = aim.x > entity().position().x;
    startRoutine(aiming());
    isAvailable = false;
    return true;
}

rt::Routine SmartProjectileAttack::aiming() {
    co_await rt::nextFrame();
    const rt::Vec2 from = firePoint ? firePoint->position().xy() : entity().position().xy();
    if (!forceManualShoot && !fixedTarget) {
        rt::Log::error("SmartProjectileAttack \"" + entity().name() + "\" has no fixedTarget to shoot at");
        startRoutine(reload());
        co_return;
    }
    const rt::Vec2 to = forceManualShoot ? forceManualShootPoint : fixedTarget->position().xy();
    Arc best{};
    if (!search(from, to, best)) {
        if (!reportedEndlessArc_)
            rt::Log::warning("SmartProjectileAttack \"" + entity().name() +
                             "\" found no arc that comes down to its target: gravity must pull its arrow down");
        reportedEndlessArc_ = true;
        startRoutine(reload());
        co_return;
    }
    if (shootingType == ShootingType::FixedAngle) force = best.force;
    if (cannonBody) {
        rt::Vec3 e = cannonBody->eulerAngles();
        e.z = best.angle;
        cannonBody->setEulerAngles(e);
    }
    co_await rt::nextFrame();
    fire(from, best);
}

// Each arc tilts up (FixedForce) or flies faster (FixedAngle) than the one before, as long as it
// comes closer. The closest of them is fired, not the first one that came no closer.
bool SmartProjectileAttack::search(rt::Vec2 from, rt::Vec2 to, Arc& best) {
    Arc arc{};
    if (shootingType == ShootingType::FixedForce) {
        const rt::Vec2 d = to - from;
        arc = {std::atan2(d.y, d.x) * kDegrees, force};
    } else {
        arc = {isTargetRight ? fixedAngle : 180 - fixedAngle, 1};
    }
    float closest = kNoneYet;
    int samplesLeft = kSampleBudget;
    for (;;) {
        float d = 0;
        if (!closestApproach(from, to, arc, d, samplesLeft)) return false;
        if (!(d < closest)) return true;
        closest = d;
        best = arc;
        if (shootingType == ShootingType::FixedForce)
            arc.angle += isTargetRight ? stepAngleCheck : -stepAngleCheck;
        else
            arc.force += stepForceCheck;
    }
}

// Samples the flight until it is below the target and falling.
bool SmartProjectileAttack::closestApproach(rt::Vec2 from, rt::Vec2 to, const Arc& arc, float& distance,
                                            int& samplesLeft) {
    const rt::Physics* physics = world().system<rt::Physics>();
    const float g = (physics ? physics->gravity().y : 0) * gravityScale;
    const float step = time().fixedDeltaTime * stepCheck;
    const rt::Vec2 v = directionOf(arc.angle) * arc.force;
    distance = std::numeric_limits<float>::max();
    float previousY = from.y;
    for (int i = 0;; ++i) {
        if (--samplesLeft < 0) return false;
        const float t = step * static_cast<float>(i);
        x1 = from.x + v.x * t;
        y1 = from.y + v.y * t + 0.5f * g * t * t;
        distance = std::min(distance, (rt::Vec2{x1, y1} - to).length());
        const bool goesOn = y1 >= to.y || y1 >= previousY;
        previousY = y1;
        if (!goesOn) return true;
    }
}

void SmartProjectileAttack::fire(rt::Vec2 from, const Arc& arc) {
    if (anim) anim->setTrigger("fire");
    if (rt::Entity* e = arrow ? nextArrow(from) : nullptr)
        if (auto* a = e->get<ArrowProjectile>()) {
            a->Owner = &entity();
            a->Init(directionOf(arc.angle) * arc.force, gravityScale);
        }
    SoundManager::PlaySfx(soundShoot, soundShootVolume);
    if (startFX) rt::instantiateOrLog(world(), *startFX, nullptr, headPos ? headPos->position() : entity().position());
    startRoutine(reload());
}

// An arrow that has blown flies again; one still flying or stuck is left alone.
rt::Entity* SmartProjectileAttack::nextArrow(rt::Vec2 at) {
    for (const rt::EntityRef& ref : arrows_) {
        rt::Entity* e = ref.get();
        if (!e || e->activeSelf()) continue;
        e->setParent(nullptr);
        e->setPosition(rt::Vec3(at, 0));
        if (auto* a = e->get<ArrowProjectile>()) a->lastPosition = at;
        e->setActive(true);
        return e;
    }
    rt::Entity* e = rt::instantiateOrLog(world(), *arrow, nullptr, rt::Vec3(at, 0));
    if (e) arrows_.push_back(e);
    return e;
}

rt::Routine SmartProjectileAttack::reload() {
    isAvailable = false;
    lastShoot = time().time;
    co_await rt::seconds(kReloadSettle);
    while (time().time < lastShoot + shootRate) co_await rt::nextFrame();
    if (anim) anim->setTrigger("idle");
    co_await rt::seconds(kReadyPause);
    isAvailable = true;
}
