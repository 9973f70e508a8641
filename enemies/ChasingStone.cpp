#include "enemies/ChasingStone.h"

#include "player/Player.h"
#include "runtime/core/Entity.h"
#include "runtime/core/Random.h"
#include "runtime/core/Time.h"
#include "runtime/core/World.h"
#include "runtime/physics/Physics.h"
#include "session/SoundManager.h"
#include "world/SpawnSystemHelper.h"

namespace {
constexpr float kReached = 0.1f;          // units: this close, the homing stops for good
constexpr float kDestroyVolume = 0.7f;
}  // namespace

void ChasingStone::Init(float YOffset, float XOffset, bool useRadar) {
    if (rt::Entity* target = character()) aimAt(target->position().xy() + rt::Vec2{XOffset, YOffset});
    isUseRadar = useRadar;
}

void ChasingStone::awake() {
    if (auto* hero = world().findObjectOfType<Player>()) player = &hero->entity();
}

// Each flight (a pooled stone flies many times) draws its speed and starts homing again.
void ChasingStone::onEnable() {
    if (direction == rt::Vec2{})
        if (rt::Entity* target = character()) aimAt(target->position().xy());
    speed = random().range(speedMin, speedMax);
    isChasingPlayer = true;
}

void ChasingStone::update() {
    const float step = speed * time().deltaTime;
    if (hitsGround(step)) {
        TakeDamage(0, {}, nullptr, {});
        return;
    }
    rt::Entity* target = character();
    if (isChasingPlayer && isUseRadar && target) {
        entity().setPosition(rt::Vec2::moveTowards(entity().position().xy(), target->position().xy(), step));
        if ((target->position().xy() - entity().position().xy()).length() < kReached) isChasingPlayer = false;
        return;
    }
    entity().translate(rt::Vec3(direction * step, 0));
}

void ChasingStone::TakeDamage(int /*damage*/, rt::Vec2 /*force*/, rt::Entity* /*instigator*/, rt::Vec3 /*hitPoint*/) {
    SpawnSystemHelper::Spawn(world(), ExplosionFx, entity().position());
    SoundManager::PlaySfx(destroySound, kDestroyVolume);
    SpawnSystemHelper::Retire(entity());
}

// Solid ground stops a stone: none reaches the character through a wall or a floor.
bool ChasingStone::hitsGround(float step) const {
    rt::Physics* physics = groundLayer.bits ? world().system<rt::Physics>() : nullptr;
    if (!physics) return false;
    rt::Vec2 heading = direction;
    if (const rt::Entity* target = isChasingPlayer && isUseRadar ? character() : nullptr)
        heading = (target->position().xy() - entity().position().xy()).normalized();
    // A cast that starts inside (a stone skimming the floor) is no wall ahead.
    const rt::RaycastHit hit = physics->raycast(entity().position().xy(), heading, step, groundLayer);
    return hit && hit.distance > 0;
}

rt::Entity* ChasingStone::character() const {
    if (player) return player.get();
    auto* hero = world().findObjectOfType<Player>();
    return hero ? &hero->entity() : nullptr;
}

void ChasingStone::aimAt(rt::Vec2 point) { direction = (point - entity().position().xy()).normalized(); }
