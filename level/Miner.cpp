#include "level/Miner.h"

#include "player/camera/CameraPlay.h"
#include "runtime/core/Entity.h"
#include "runtime/core/World.h"
#include "runtime/physics/Collider.h"
#include "runtime/physics/Physics.h"
#include "runtime/render/SpriteRenderer.h"
#include "session/ICanFreeze.h"
#include "session/SoundManager.h"
#include "world/SpawnSystemHelper.h"

namespace {
constexpr float kCheckEvery = 0.1f;  // seconds between two looks for targets
constexpr int kPooledBlasts = 4;
constexpr size_t kBlastHits = 16;    // room made when the mine is laid, so the blast allocates nothing
}  // namespace

void Miner::awake() {
    hits_.reserve(kBlastHits);
    preloadEffects();
}

void Miner::onEnable() {
    if (blowUpOnStart) {
        explode();
        return;
    }
    if (autoCheckPlayer) invokeRepeating("CheckingTargetInvoke", 0, kCheckEvery);
}

void Miner::start() {
    preloadEffects();  // a mine of the level map may wake before the scene's pool
    if (blinking && !exploded_) invoke("UpdateImage", isImageOn ? delayOff : delayOn);
}

void Miner::preloadEffects() {
    if (SpawnSystemHelper* pool = SpawnSystemHelper::instance)
        for (const rt::TemplateRef& fx : ExplosionFX) pool->PreloadIfMissing(fx, kPooledBlasts);
}

void Miner::Init(bool blowUpImmediately, int damageMax, float damageRadius) {
    blowUpOnStart = blowUpImmediately;
    damageFromCenter = damageMax;
    radius = damageRadius;
    if (blowUpImmediately) explode();
}

void Miner::TakeDamage(int /*damage*/, rt::Vec2 /*force*/, rt::Entity* instigator, rt::Vec3 /*hitPoint*/) {
    if (instigator != &entity()) explode();
}

// A mine on a layer it targets (so that blasts and bullets find it) does not see itself.
void Miner::CheckingTargetInvoke() {
    rt::Physics* physics = world().system<rt::Physics>();
    if (!physics) return;
    physics->circlecastAll(entity().position().xy(), checkRadius, {0, 0}, 0, targetLayer, hits_);
    for (const rt::RaycastHit& hit : hits_)
        if (&hit.collider->entity() != &entity()) {
            explode();
            return;
        }
}

void Miner::UpdateImage() {
    isImageOn = !isImageOn;
    rt::Entity* shown = sprite ? sprite.get() : &entity();
    if (auto* renderer = shown->get<rt::SpriteRenderer>()) renderer->sprite = isImageOn ? imageOn : imageOff;
    invoke("UpdateImage", isImageOn ? delayOff : delayOn);
}

void Miner::explode() {
    if (exploded_) return;
    exploded_ = true;
    cancelInvoke();
    const rt::Vec2 here = entity().position().xy();
    if (SpawnSystemHelper* pool = SpawnSystemHelper::instance)
        for (const rt::TemplateRef& fx : ExplosionFX) pool->GetNextObject(fx, here);
    if (playEarthQuake) CameraPlay::EarthQuakeShake(_eqTime, _eqSpeed, _eqSize);
    if (canMakeDamage) blast();
    SoundManager::PlaySfx(soundDestroy);
    world().destroy(entity());
}

// Everything in range gets the full damage, however far from the centre.
void Miner::blast() {
    rt::Physics* physics = world().system<rt::Physics>();
    if (!physics) return;
    physics->circlecastAll(entity().position().xy(), radius, {0, 0}, 0, targetLayer, hits_);
    for (const rt::RaycastHit& hit : hits_) {
        rt::Entity& target = hit.collider->entity();
        if (canFreezeEnemy)
            if (auto* freezing = target.get<ICanFreeze>()) freezing->Freeze(&entity());
        if (auto* damaged = target.get<ICanTakeDamage>())
            damaged->TakeDamage(damageFromCenter, {0, 0}, &entity(), rt::Vec3(hit.point, 0));
    }
}
