#include "player/weapons/BulletCarrierControl.h"

#include "runtime/core/Entity.h"
#include "runtime/core/Random.h"
#include "runtime/core/World.h"
#include "runtime/data/Instantiate.h"
#include "session/SoundManager.h"
#include "world/SpawnSystemHelper.h"

namespace {
constexpr int kPooledBursts = 4;  // bursts shown at once: crates shot one after another
}  // namespace

void BulletCarrierControl::awake() { SpawnSystemHelper::Preload(destroyObj, kPooledBursts); }

void BulletCarrierControl::preloadSpawns(SpawnSystemHelper& pool) const { pool.PreloadIfMissing(destroyObj, kPooledBursts); }

void BulletCarrierControl::update() {
    if (speed == 0) return;  // a crate that stands still costs nothing
    entity().translate(rt::Vec3(entity().right() * (speed * time().deltaTime)));
}

void BulletCarrierControl::TakeDamage(int /*damage*/, rt::Vec2 /*force*/, rt::Entity* /*instigator*/,
                                      rt::Vec3 /*hitPoint*/) {
    if (burst_) return;  // two hits in one frame drop one pickup
    burst_ = true;
    const rt::Vec3 here = entity().position();
    SpawnSystemHelper::Spawn(world(), destroyObj, here);
    if (!dropBullet.empty()) {
        const rt::TemplateRef& drop = dropBullet[static_cast<size_t>(random().range(0, static_cast<int>(dropBullet.size())))];
        if (drop) rt::instantiateOrLog(world(), *drop, nullptr, here);
    }
    SoundManager::PlaySfx(soundDestroy);
    world().destroy(entity());
}
