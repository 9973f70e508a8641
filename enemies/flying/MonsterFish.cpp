/*
 * Turns a waiting fish towards its attack direction and pushes it off once after a delay. The turn
 * is worked out once in awake; Attack applies it and starts the routine, which reads the entity's
 * angle again when it pushes. A hit of whatever strength leads straight to Dead, which gives the
 * reward and switches box and circle colliders off.
 */
#include "enemies/flying/MonsterFish.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "runtime/core/Entity.h"
#include "runtime/core/World.h"
#include "runtime/data/Instantiate.h"
#include "runtime/physics/BoxCollider2D.h"
#include "runtime/physics/CircleCollider2D.h"
#include "runtime/physics/Rigidbody2D.h"
#include "session/GameManager.h"
#include "session/SoundManager.h"

namespace {

constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;

// Unsigned, 0 when either is zero.
float angleBetween(rt::Vec2 a, rt::Vec2 b) {
    const float lengths = a.length() * b.length();
    if (lengths < 1e-5f) return 0;
    // Rounding can carry the quotient just past 1, where acos would return NaN.
    const float cosine = std::clamp((a.x * b.x + a.y * b.y) / lengths, -1.0f, 1.0f);
    return std::acos(cosine) * kDegrees;
}

rt::Vec2 rotated(rt::Vec2 v, float degrees) {
    const float r = degrees / kDegrees, c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

void MonsterFish::awake() {
    rig = entity().get<rt::Rigidbody2D>();
    // An attack direction of (0, 1) lies 90 degrees from the resting head (-1, 0), so rotation is
    // -90, and (-1, 0) turned by -90 is (0, 1).
    rotation = -angleBetween(Attackdirection, {-1, 0});
}

void MonsterFish::Attack() {
    rt::Vec3 e = entity().eulerAngles();
    e.z += rotation;
    entity().setEulerAngles(e);
    startRoutine(leap());
}

rt::Routine MonsterFish::leap() {
    co_await rt::seconds(delayAttack);
    SoundManager::PlaySfx(soundAttack);
    if (!rig) co_return;
    // Forces move only dynamic bodies, so this comes before the push.
    rig->setBodyType(rt::RigidbodyType2D::Dynamic);
    rig->addForce(rotated({-AttackForce, 0}, entity().eulerAngles().z));
}

void MonsterFish::TakeDamage(int /*damage*/, rt::Vec2 /*force*/, rt::Entity* /*instigator*/, rt::Vec3 /*hitPoint*/) { Dead(); }

void MonsterFish::Dead() {
    SoundManager::PlaySfx(soundDead);
    entity().sendMessage("SpawnItem");
    if (GameManager::Instance) GameManager::Instance->AddPoint(scoreRewarded);
    if (deadFx) rt::instantiateOrLog(world(), *deadFx, nullptr, entity().position());
    if (rig) rig->setVelocity({});
    for (const auto& b : entity().behaviours())
        if (b->as<rt::BoxCollider2D>() || b->as<rt::CircleCollider2D>()) b->setEnabled(false);
}
