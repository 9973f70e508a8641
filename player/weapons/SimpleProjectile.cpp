/*
 * Runs one bullet's flight from activation to deactivation. Each update first spends lifetime,
 * then moves the bullet in one of three ways: along its launch direction while it searches, toward
 * a target it has found, or straight along its own axis. Hits, being shot down and a spent
 * lifetime end in DestroyProjectile, where isDestroy keeps one flight from ending twice.
 * Activation and deactivation both reset the flight state, so a pooled copy carries nothing over
 * from its last use.
 */
#include "player/weapons/SimpleProjectile.h"

#include "player/Player.h"
#include "player/weapons/Grenade.h"
#include "player/camera/CameraPlay.h"
#include "runtime/core/Entity.h"
#include "runtime/core/Layers.h"
#include "runtime/core/World.h"
#include "runtime/data/Instantiate.h"
#include "runtime/physics/Collider.h"
#include "runtime/physics/Physics.h"
#include "session/GameManager.h"
#include "session/ICanTakeBulletDamage.h"
#include "session/SoundManager.h"
#include "world/SpawnSystemHelper.h"

void SimpleProjectile::onEnable() {
    isDestroy = false;
    isDetect = false;
    target = {};
    timeLiveCounter = timeToLive;
    // Starts at the new launch point; otherwise a reused bullet would still hold the place where
    // its last flight ended.
    lastPosition = entity().position().xy();
}

void SimpleProjectile::onDisable() {
    isDestroy = false;
    isDetect = false;
    target = {};
    timeLiveCounter = timeToLive;
    isUseRadar = false;  // a pooled bullet homes only when its next launch says so
}

void SimpleProjectile::update() {
    const float dt = time().deltaTime;
    timeLiveCounter -= dt;
    // Checked before moving: with timeToLive 2 and steps of 0.5 s the counter reads 1.5, 1, 0.5,
    // 0, so the fourth update ends the flight without a move.
    if (timeLiveCounter <= 0) {
        DestroyProjectile();
        return;
    }
    // A target found by this scan is chased from the next update on; this step still follows the
    // launch direction.
    if (isUseRadar && !isDetect) {
        scanForTarget();
        entity().translate(rt::Vec3((Direction.x + InitialVelocity.x) * Speed * dt, Direction.y * Speed * dt, 0));
    } else if (isDetect) {
        chaseTarget();
        // chaseTarget switches the bullet off when its target is gone, and the base update must
        // not run for a finished flight.
        if (!entity().activeInHierarchy()) return;
    } else {
        entity().translate(rt::Vec3(entity().right() * (Speed * dt)));
    }
    Projectile::update();
}

void SimpleProjectile::scanForTarget() {
    rt::Physics* physics = world().system<rt::Physics>();
    if (!physics) return;
    const int platform = rt::Layers::index("Platform");
    // The circle's centre lies one radius ahead, so the bullet looks forward: flying right from x
    // = 0 with radius 3, it covers x from 0 to 6.
    const rt::Vec2 centre = entity().position().xy() + Direction.normalized() * radarRadius;
    physics->overlapCircleAll(centre, radarRadius, LayerCollision, found_);
    for (rt::Collider* c : found_) {
        rt::Entity& e = c->entity();
        // Only what a hit would hurt: not the ground, not blocks, not the shooter or its bullets.
        if (e.layer() == platform || !e.get<ICanTakeDamage>() || &e == Owner.get()) continue;
        if (auto* bullet = e.get<SimpleProjectile>(); bullet && bullet->Owner == Owner) continue;
        // The first collider that passes wins, in the order the query gave them, which need not be
        // the nearest.
        isDetect = true;
        target = &e;
        return;
    }
}

void SimpleProjectile::chaseTarget() {
    rt::Entity* t = target.get();
    if (!t || !t->activeInHierarchy()) {
        if (DestroyEffect) rt::instantiateOrLog(world(), *DestroyEffect, nullptr, entity().position());
        entity().setActive(false);
        return;
    }
    const auto* collider = t->get<rt::Collider>();
    const rt::Vec2 goal = collider ? collider->bounds().center() : t->position().xy();
    const rt::Vec2 here = entity().position().xy();
    // Measured before the move, so pointAlong still has a direction when this step lands on the
    // goal.
    const rt::Vec2 toGoal = goal - here;
    const float step = Speed * time().deltaTime;
    const rt::Vec2 next = rt::Vec2::moveTowards(here, goal, step);
    entity().setPosition(rt::Vec3(next, 0));
    pointAlong(toGoal);
}

void SimpleProjectile::OnCollideTakeDamage(const rt::RaycastHit& hit, ICanTakeDamage& damaged) {
    if (isDestroy) return;
    rt::Entity* owner = Owner.get();
    hurt(hit, damaged, owner);
    // The owner may be gone by the time the bullet hits, hence the null check; only the player's
    // own hits shake the camera.
    if (owner && owner->get<Player>()) CameraPlay::EarthQuakeShake(0.1f, 60, 1.5f);
    SoundManager::PlaySfx(soundHitEnemy, soundHitEnemyVolume);
    DestroyProjectile();
}

// Targets that feel the kind of bullet get it with the feature; the rest get plain damage.
void SimpleProjectile::hurt(const rt::RaycastHit& hit, ICanTakeDamage& damaged, rt::Entity* owner) {
    if (auto* feeling = hit.collider->entity().get<ICanTakeBulletDamage>())
        feeling->TakeDamage(static_cast<float>(Damage), {0, 0}, owner, hit.point, bulletFeature);
    else
        damaged.TakeDamage(Damage, {0, 0}, owner, rt::Vec3(hit.point, 0));
}

void SimpleProjectile::OnCollideOther(const rt::RaycastHit& hit) {
    if (isDestroy) return;
    // Crossing bullets of two sides both die, whichever sweeps first.
    if (auto* other = hit.collider->entity().get<SimpleProjectile>())
        other->TakeDamage(Damage, {0, 0}, &entity(), rt::Vec3(hit.point, 0));
    SoundManager::PlaySfx(soundHitNothing, soundHitNothingVolume);
    DestroyProjectile();
}

// One hit of whatever damage is enough. The instigator is expected to be the other bullet, not its
// shooter: points are given only when that bullet's Owner is the player, so a blow from an entity
// without a Projectile earns none.
void SimpleProjectile::TakeDamage(int /*damage*/, rt::Vec2 /*force*/, rt::Entity* instigator, rt::Vec3 /*hitPoint*/) {
    if (isDestroy) return;
    if (pointToGivePlayer != 0 && instigator && GameManager::Instance) {
        const auto* shooter = instigator->get<Projectile>();
        if (shooter && shooter->Owner && shooter->Owner->get<Player>()) GameManager::Instance->AddPoint(pointToGivePlayer);
    }
    SoundManager::PlaySfx(soundHitNothing, soundHitNothingVolume);
    DestroyProjectile();
}

void SimpleProjectile::DestroyProjectile() {
    if (isDestroy) return;
    // Set before the effects, so a blast that reaches back into this bullet finds the flight
    // already over.
    isDestroy = true;
    const rt::Vec3 here = entity().position();
    if (DestroyEffect && SpawnSystemHelper::instance) SpawnSystemHelper::instance->GetNextObject(DestroyEffect, here.xy());
    if (isPower && newBulletEffect) {
        if (rt::Entity* blast = rt::instantiateOrLog(world(), *newBulletEffect, nullptr, here))
            if (auto* grenade = blast->get<Grenade>()) grenade->DoExplosion();
    }
    // Deactivation comes last because onDisable clears the flag that guards the steps above.
    entity().setActive(false);
}
