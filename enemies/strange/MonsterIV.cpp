/*
 * Draws a line from an anchor to a hanging body and turns a hit of whatever damage into a single
 * death. TakeDamage passes straight to Dead, which gives the score, effect and drop, then turns
 * off the colliders, spring and line so the body can fall. The components found in awake may be
 * null, and each use checks for that.
 */
#include "enemies/strange/MonsterIV.h"

#include "enemies/EnemyPool.h"
#include "runtime/core/Entity.h"
#include "runtime/core/World.h"
#include "runtime/physics/BoxCollider2D.h"
#include "runtime/physics/CircleCollider2D.h"
#include "runtime/physics/Rigidbody2D.h"
#include "runtime/physics/SpringJoint2D.h"
#include "runtime/render/LineRenderer.h"
#include "session/GameManager.h"
#include "session/SoundManager.h"
#include "world/EnemySpawnItem.h"
#include "world/SpawnSystemHelper.h"

namespace {
constexpr rt::Vec2 kDeathKick{0, 300};  // newtons, once, as it lets go
constexpr float kBodySeconds = 1;
}  // namespace

void MonsterIV::awake() {
    line = entity().get<rt::LineRenderer>();
    springJoint = entity().get<rt::SpringJoint2D>();
    rig = entity().get<rt::Rigidbody2D>();
}

void MonsterIV::start() {
    // One copy of the effect is made ready before Dead asks the pool for it.
    if (SpawnSystemHelper* pool = SpawnSystemHelper::instance) pool->PreloadIfMissing(deadFx, 1);
}

void MonsterIV::update() {
    if (!line || !linePoint) return;
    line->setPositionCount(2);
    line->setPosition(0, linePoint->position());
    line->setPosition(1, entity().position());
}

void MonsterIV::TakeDamage(int /*damage*/, rt::Vec2 /*force*/, rt::Entity* /*instigator*/, rt::Vec3 /*hitPoint*/) { Dead(); }

// Two blows in one frame (a blast and a bullet) kill it once: one score, one drop.
void MonsterIV::Dead() {
    if (isDead) return;
    isDead = true;
    SoundManager::PlaySfx(soundDead);
    if (GameManager::Instance) GameManager::Instance->AddPoint(scoreRewarded);
    EnemyPool::place(deadFx, entity().position().xy());
    if (auto* drop = entity().get<EnemySpawnItem>()) drop->SpawnItem();
    // With its box and circle colliders off, the body neither lands on anything nor takes part in
    // further contacts through them while it falls.
    for (const auto& b : entity().behaviours()) {
        if (auto* box = b->as<rt::BoxCollider2D>()) box->setEnabled(false);
        if (auto* circle = b->as<rt::CircleCollider2D>()) circle->setEnabled(false);
    }
    if (springJoint) springJoint->setEnabled(false);
    if (line) {
        line->setPositionCount(0);
        // Disabling is needed as well as clearing, because update goes on setting two points until
        // the entity is destroyed.
        line->setEnabled(false);
    }
    if (rig) {
        // Any swing speed is dropped first, so the kick sends the body straight up whichever way
        // it was moving.
        rig->setVelocity({0, 0});
        rig->addForce(kDeathKick, rt::ForceMode2D::Force);
    }
    world().destroy(entity(), kBodySeconds);
}
