/*
 * Splits a throw into a decision and a release. The owner asks AllowAction about the cooldown and
 * CheckPlayer about reach, then calls Action, which only stamps the time. SmartEnemyGrounded calls
 * Throw separately, from AnimThrow, and there the grenade is spawned, set up, turned and pushed.
 */
#include "enemies/EnemyThrowAttack.h"

#include <cmath>
#include <numbers>

#include "player/weapons/Grenade.h"
#include "runtime/core/Entity.h"
#include "runtime/core/Time.h"
#include "runtime/core/World.h"
#include "runtime/physics/Physics.h"
#include "runtime/physics/Rigidbody2D.h"
#include "session/GameManager.h"
#include "world/SpawnSystemHelper.h"

namespace {

constexpr float kLeftThrowAngle = 135;     // degrees: without an aim a left-facing thrower always lobs at this
constexpr float kGroundAboveCharacter = 2; // the grenade meets the ground below this height over the character
constexpr int kPooledFlashes = 4;

// Covers the full circle, so an aim up and to the left of (-1, 1) gives 135, not -45.
float degreesOf(rt::Vec2 v) { return std::atan2(v.y, v.x) * 180 / std::numbers::pi_v<float>; }

}  // namespace

void EnemyThrowAttack::start() {
    if (SpawnSystemHelper::instance) SpawnSystemHelper::instance->PreloadIfMissing(fireFX, kPooledFlashes);
    Grenade::Preload(_Grenade);
}

void EnemyThrowAttack::preloadSpawns(SpawnSystemHelper& pool) const { pool.PreloadIfMissing(_Grenade, Grenade::pooledCopies); }

// Strictly more than the rate: after a throw stamped at 10 s with a rate of 0.5, 10.5 is still
// refused.
bool EnemyThrowAttack::AllowAction() const { return time().time - lastShoot > throwRate; }

bool EnemyThrowAttack::CheckPlayer() const {
    if (throwAction == ThrowAction::ThrowAuto) return true;
    rt::Physics* physics = world().system<rt::Physics>();
    // A cast of zero length is an overlap test with a circle standing at the check point.
    return physics && physics->circlecast(pointOf(checkPoint), radiusDetectPlayer, {0, 0}, 0, targetPlayer);
}

void EnemyThrowAttack::Action() {
    // The cooldown counts from here, not from the release in Throw; without a grenade template
    // nothing is stamped.
    if (_Grenade) lastShoot = time().time;
}

void EnemyThrowAttack::Throw(bool isFacingRight, rt::Vec2 throwDirection) {
    if (!_Grenade) return;
    const rt::Vec2 from = pointOf(throwPosition);
    rt::Entity* thrown = Grenade::Spawn(world(), _Grenade, rt::Vec3(from, 0));
    if (!thrown) return;
    const rt::Entity* character = GameManager::Instance ? GameManager::Instance->playerEntity() : nullptr;
    // A character at y = 1 gives 3; without a character the height of the throw itself serves.
    const float groundY = character ? character->position().y + kGroundAboveCharacter : from.y;
    if (auto* grenade = thrown->get<Grenade>()) grenade->Init(makeDamage, radius, false, false, groundY);
    const float angle = throwDirection == rt::Vec2{} ? (isFacingRight ? angleThrow : kLeftThrowAngle)
                                                     : degreesOf(throwDirection);
    thrown->setEulerAngles({0, 0, angle});
    if (auto* body = thrown->get<rt::Rigidbody2D>()) {
        // Read after the turn, because it is the direction of the throw. Its x also scales the
        // spin: at 60 degrees the torque is 100 * 0.5 = 50, at 135 about -71, so left throws spin
        // the other way.
        const rt::Vec2 right = thrown->right();
        body->addForce(right * throwForce);
        body->addTorque(right.x * addTorque);
    }
    if (fireFX && SpawnSystemHelper::instance) SpawnSystemHelper::instance->GetNextObject(fireFX, from);
}

rt::Vec2 EnemyThrowAttack::pointOf(const rt::EntityRef& point) const {
    return (point ? point->position() : entity().position()).xy();
}
