/*
 * Handles one collision and then removes itself: start() readies the dust and finds the body, and
 * the first contact sets off the effects and the push.
 */
#include "level/collapse/SmartFallingStone.h"

#include "player/camera/CameraPlay.h"
#include "runtime/core/Entity.h"
#include "runtime/core/World.h"
#include "runtime/physics/Rigidbody2D.h"
#include "session/SoundManager.h"
#include "world/SpawnSystemHelper.h"

namespace {
constexpr int kPooledDust = 2;
}  // namespace

void SmartFallingStone::start() {
    rig = entity().get<rt::Rigidbody2D>();
    if (hitGroundFX)
        if (SpawnSystemHelper* pool = SpawnSystemHelper::instance) pool->PreloadIfMissing(hitGroundFX, kPooledDust);
}

void SmartFallingStone::onCollisionEnter(const rt::Collision& /*collision*/) {
    // Keeps a further contact, should one arrive before the behaviour is gone, from repeating the
    // effects.
    if (isWorked) return;
    isWorked = true;
    const rt::Vec2 here = entity().position().xy();
    if (hitGroundFX)
        if (SpawnSystemHelper* pool = SpawnSystemHelper::instance) pool->GetNextObject(hitGroundFX, here);
    if (playEarthQuakeOnHit) CameraPlay::EarthQuakeShake(_eqTime, _eqSpeed, _eqSize);
    SoundManager::PlaySfx(soundHitGround);
    if (rig) rig->addForceAtPosition({torgeForce, 0}, here + addForcePosition);
    // Passes the behaviour, not the entity, so the stone itself stays in the level.
    world().destroy(*this);
}
