#include "player/weapons/Grenade.h"

#include "runtime/core/Entity.h"
#include "runtime/core/World.h"
#include "runtime/physics/Collider.h"
#include "runtime/physics/Physics.h"
#include "runtime/physics/Rigidbody2D.h"
#include "session/GameManager.h"
#include "session/ICanTakeDamage.h"
#include "session/SoundManager.h"
#include "world/SpawnSystemHelper.h"

namespace {
constexpr float kNoHeightLimit = 1000;   // units: above any level
constexpr float kGroundProbe = 100;      // units searched below the blast for its effects
}  // namespace

void Grenade::Preload(rt::TemplateRef grenade) { SpawnSystemHelper::Preload(grenade, pooledCopies); }

rt::Entity* Grenade::Spawn(rt::World& world, rt::TemplateRef grenade, rt::Vec3 at) {
    rt::Entity* e = SpawnSystemHelper::Spawn(world, grenade, at, false);
    if (!e) return nullptr;
    if (Grenade* g = e->get<Grenade>()) g->rearm();
    e->setActive(true);
    return e;
}

// Before activation, so the body starts at rest; the fuse is put out by onEnable.
void Grenade::rearm() {
    if (colliderOff_) setColliderEnabled(true);
    entity().setEulerAngles({0, 0, 0});  // no grenade template turns its root
    if (auto* body = entity().get<rt::Rigidbody2D>()) {
        body->setVelocity({0, 0});
        body->setAngularVelocity(0);
    }
}

void Grenade::Init(int damage, float blastRadius, bool blowImmediately, bool blowOnContactCollision,
                   float collideUnderPosY) {
    makeDamage = damage;
    radius = blastRadius;
    onlyBlowWhenContactCollision = blowOnContactCollision;
    setColliderEnabled(false);
    collideWithTheGroundUnderPosY = collideUnderPosY == -1 ? kNoHeightLimit : collideUnderPosY;
    // Already low enough: the body keeps its shape, so the throw's torque can spin it.
    if (entity().position().y < collideWithTheGroundUnderPosY) setColliderEnabled(true);
    if (blowImmediately) DoExplosion();
}

void Grenade::awake() { found_.reserve(rt::Physics::reservedResults); }  // the blast's list never grows in play

void Grenade::update() {
    if (colliderOff_ && entity().position().y < collideWithTheGroundUnderPosY) setColliderEnabled(true);
    if (!isBlowingUp || exploded_) return;
    fuseTime += time().deltaTime;
    if (fuseTime >= delayBlowUp) DoExplosion();
}

void Grenade::onCollisionEnter(const rt::Collision& /*collision*/) {
    if (isBlowingUp) return;
    isBlowingUp = true;
    fuseTime = 0;
    if (onlyBlowWhenContactCollision) DoExplosion();
}

void Grenade::DoExplosion() {
    if (exploded_) return;
    exploded_ = true;
    const rt::Vec2 here = entity().position().xy();
    if (rt::Physics* physics = world().system<rt::Physics>()) {
        physics->overlapCircleAll(here, radius, collisionLayer, found_);
        // One blow per collider: an entity with two colliders is hit twice.
        for (rt::Collider* c : found_)
            if (auto* target = c->entity().get<ICanTakeDamage>()) target->TakeDamage(makeDamage, {0, 0}, &entity(), {});
        const rt::LayerMask ground = GameManager::Instance ? GameManager::Instance->groundLayer : rt::LayerMask{};
        for (const rt::TemplateRef& fx : DestroyFX) {
            const rt::RaycastHit hit = physics->raycast(here, {0, -1}, kGroundProbe, ground);
            if (SpawnSystemHelper::instance) SpawnSystemHelper::instance->GetNextObject(fx, hit ? hit.point : here);
        }
    }
    SoundManager::PlaySfx(soundDestroy);
    SpawnSystemHelper::Retire(entity());
}

// A pooled copy comes back unlit for its next drop.
void Grenade::onEnable() {
    isBlowingUp = false;
    fuseTime = 0;
    exploded_ = false;
}

void Grenade::setColliderEnabled(bool enabled) {
    colliderOff_ = !enabled;
    if (auto* c = entity().get<rt::Collider>()) c->setEnabled(enabled);
}
