#include "world/EnemySpawnItem.h"

#include "runtime/core/Entity.h"
#include "runtime/core/Random.h"
#include "runtime/core/World.h"
#include "runtime/data/Instantiate.h"
#include "session/SoundManager.h"
#include "world/ItemType.h"

void EnemySpawnItem::SpawnItem() {
    if (useSpawn)
        for (int roll = 0; roll < spawnNumber; ++roll)
            if (!randomChanceItem.empty() && random().value() < chanceSpawn) throwOne(randomChanceItem);
    if (!useSpawn && !useForceSpawnItem) return;
    if (useForceSpawnItem) {
        if (forceSpawnObj) rt::instantiateOrLog(world(), *forceSpawnObj, nullptr, dropPoint());
        if (!forceSpawnRandomItem.empty()) throwOne(forceSpawnRandomItem);
    }
    SoundManager::PlaySfx(sound);
}

void EnemySpawnItem::throwOne(const std::vector<rt::TemplateRef>& items) {
    const rt::TemplateRef& chosen = items[static_cast<size_t>(random().range(0, static_cast<int>(items.size())))];
    if (!chosen) return;
    rt::Entity* item = rt::instantiateOrLog(world(), *chosen, nullptr, dropPoint());
    if (ItemType* thrown = item ? item->get<ItemType>() : nullptr) thrown->Init(true, spawnForce);
}

rt::Vec3 EnemySpawnItem::dropPoint() const { return entity().position() + rt::Vec3(localOffset); }
