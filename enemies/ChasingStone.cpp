#include "enemies/ChasingStone.h"

#include "player/Player.h"
#include "runtime/core/Entity.h"
#include "runtime/core/Random.h"
#include "runtime/core/Time.h"
#include "runtime/core/World.h"
#include "runtime/data/Instantiate.h"
#include "session/SoundManager.h"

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
    if (direction == rt::Vec2{})
        if (rt::Entity* target = character()) aimAt(target->position().xy());
    speed = random().range(speedMin, speedMax);
}

void ChasingStone::update() {
    const float step = speed * time().deltaTime;
    rt::Entity* target = character();
    if (isChasingPlayer && isUseRadar && target) {
        entity().setPosition(rt::Vec2::moveTowards(entity().position().xy(), target->position().xy(), step));
        if ((target->position().xy() - entity().position().xy()).length() < kReached) isChasingPlayer = false;
        return;
    }
    entity().translate(rt::Vec3(direction * step, 0));
}

void ChasingStone::TakeDamage(int /*damage*/, rt::Vec2 /*force*/, rt::Entity* /*instigator*/, rt::Vec3 /*hitPoint*/) {
    if (ExplosionFx) rt::instantiateOrLog(world(), *ExplosionFx, nullptr, entity().position());
    SoundManager::PlaySfx(destroySound, kDestroyVolume);
    entity().setActive(false);
}

rt::Entity* ChasingStone::character() const {
    if (player) return player.get();
    auto* hero = world().findObjectOfType<Player>();
    return hero ? &hero->entity() : nullptr;
}

void ChasingStone::aimAt(rt::Vec2 point) { direction = (point - entity().position().xy()).normalized(); }
