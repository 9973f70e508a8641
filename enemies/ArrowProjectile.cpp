/*
 * Flies an arrow by physics and ends it with a blast. Init gives the body its speed, the inherited
 * update looks for contacts, and both contact handlers start the same ending with different
 * delays. stoppedAtFrame_ marks the arrow as stopped, and onEnable clears it for the next flight.
 */
#include "enemies/ArrowProjectile.h"

#include <limits>

#include "player/weapons/Grenade.h"
#include "runtime/core/Entity.h"
#include "runtime/core/Time.h"
#include "runtime/physics/Collider.h"
#include "runtime/physics/Rigidbody2D.h"
#include "session/ICanTakeDamage.h"
#include "session/SoundManager.h"
#include "world/SpawnSystemHelper.h"

namespace {
constexpr int kFinishingDamage = std::numeric_limits<int>::max();  // whatever it reaches dies
constexpr float kStuckSeconds = 3;   // an arrow in a wall waits this long before its blast
constexpr float kNoHeightLimit = -1;
}  // namespace

void ArrowProjectile::awake() { Grenade::Preload(_grenade); }

void ArrowProjectile::onEnable() {
    stoppedAtFrame_ = -1;
    // The ending leaves the body kinematic; a reused arrow must be dynamic again or gravity
    // wouldn't pull it.
    if (rt::Rigidbody2D* r = body()) r->setBodyType(rt::RigidbodyType2D::Dynamic);
}

// Every contact of the frame it stops in counts; after that it is stuck, not flying.
void ArrowProjectile::update() {
    // Stopped in frame 100, the arrow still sweeps if updated again in that frame, and no more
    // from 101 on.
    if (stoppedAtFrame_ >= 0 && time().frameCount > stoppedAtFrame_) return;
    Projectile::update();
}

void ArrowProjectile::Init(rt::Vec2 velocityForce, float gravityScale) {
    rt::Rigidbody2D* r = body();
    if (!r) return;
    r->gravityScale = gravityScale;
    r->applySettings();
    r->setVelocity(velocityForce);
}

void ArrowProjectile::OnCollideTakeDamage(const rt::RaycastHit& hit, ICanTakeDamage& struck) {
    struck.TakeDamage(kFinishingDamage, {0, 0}, Owner.get(), rt::Vec3(hit.point, 0));
    SoundManager::PlaySfx(soundHitEnemy, soundHitEnemyVolume);
    startRoutine(ending(0));
}

void ArrowProjectile::OnCollideOther(const rt::RaycastHit& hit) {
    SoundManager::PlaySfx(soundHitNothing, soundHitNothingVolume);
    startRoutine(ending(kStuckSeconds));
    if (parentToHitObject) entity().setParent(&hit.collider->entity());
}

rt::Routine ArrowProjectile::ending(float delay) {
    // Keeps the first contact's frame; a further contact must not move it.
    if (stoppedAtFrame_ < 0) stoppedAtFrame_ = time().frameCount;
    if (rt::Rigidbody2D* r = body()) {
        r->setVelocity({0, 0});
        r->setBodyType(rt::RigidbodyType2D::Kinematic);
    }
    // The delay is 0 after a victim and 3 seconds otherwise; destroyWhenContact skips the wait
    // altogether.
    if (!destroyWhenContact) co_await rt::seconds(delay);
    // Read after the wait, because an arrow parented to a moving object has travelled with it.
    const rt::Vec3 at = entity().position();
    if (DestroyEffect && SpawnSystemHelper::instance) SpawnSystemHelper::instance->GetNextObject(DestroyEffect, at.xy(), true);
    if (_grenade)
        if (rt::Entity* blast = Grenade::Spawn(world(), _grenade, at))
            if (auto* g = blast->get<Grenade>()) g->Init(explosionDamage, explosionRadius, true, false, kNoHeightLimit);
    // Deactivated, not destroyed, so that enabling it again starts a new flight.
    entity().setActive(false);
}

rt::Rigidbody2D* ArrowProjectile::body() {
    if (!rig) rig = entity().get<rt::Rigidbody2D>();
    return rig;
}
