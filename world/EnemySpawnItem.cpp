/*
 * Reserves copies of the possible drops in awake and hands them out in SpawnItem. Chance items are
 * rolled for first, and forced ones come on top; all are placed by drop. Items picked from a list
 * get their launch from ItemType before they are activated, while forceSpawnObj is just activated.
 */
#include "world/EnemySpawnItem.h"

#include <algorithm>

#include "runtime/core/Entity.h"
#include "runtime/core/Random.h"
#include "runtime/core/World.h"
#include "session/SoundManager.h"
#include "world/ItemType.h"

// Enough copies for the unluckiest owner: every roll on the same item.
void EnemySpawnItem::awake() {
    if (useSpawn)
        for (const rt::TemplateRef& item : randomChanceItem) items_.reserve(entity(), item, std::max(spawnNumber, 0));
    if (!useForceSpawnItem) return;
    items_.reserve(entity(), forceSpawnObj, 1);
    // The pick is made only in SpawnItem, so one copy of each candidate has to be ready.
    for (const rt::TemplateRef& item : forceSpawnRandomItem) items_.reserve(entity(), item, 1);
}

void EnemySpawnItem::SpawnItem() {
    if (useSpawn)
        for (int roll = 0; roll < spawnNumber; ++roll)
            if (!randomChanceItem.empty() && random().value() < chanceSpawn) throwOne(randomChanceItem);
    if (!useSpawn && !useForceSpawnItem) return;
    if (useForceSpawnItem) {
        if (forceSpawnObj)
            if (rt::Entity* obj = drop(*forceSpawnObj)) obj->setActive(true);
        if (!forceSpawnRandomItem.empty()) throwOne(forceSpawnRandomItem);
    }
    // The sound depends on the two switches, not on the rolls: with useSpawn on it plays even when
    // no item came out.
    SoundManager::PlaySfx(sound);
}

// Picks one entry at random, so items must not be empty; both calls check that first. An unset
// entry drops nothing.
void EnemySpawnItem::throwOne(const std::vector<rt::TemplateRef>& items) {
    const rt::TemplateRef& chosen = items[static_cast<size_t>(random().range(0, static_cast<int>(items.size())))];
    if (!chosen) return;
    rt::Entity* item = drop(*chosen);
    if (!item) return;
    if (ItemType* thrown = item->get<ItemType>()) thrown->Init(true, spawnForce);
    item->setActive(true);
}

rt::Entity* EnemySpawnItem::drop(const rt::Template& item) {
    return items_.take(entity(), item, entity().position() + rt::Vec3(localOffset));
}
