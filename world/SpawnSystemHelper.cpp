/*
 * Keeps a ring of inactive copies per template and hands them out in turn. At start the rings are
 * built from the configured lists, then from the requests queued in waiting_, then from the
 * scene's spawners; allObjectsLoaded is set last, and until then Preload only queues. Spawn takes
 * the next copy of a ring or, without one, makes a new instance, and Retire uses copies_ to tell
 * the two apart. Rings and cursors share the key given by identity(), so both maps must change
 * together.
 */
#include "world/SpawnSystemHelper.h"

#include <algorithm>
#include <string>

#include "runtime/core/Log.h"
#include "runtime/core/World.h"
#include "runtime/data/Instantiate.h"
#include "world/IPooledSpawner.h"

namespace {

const rt::Vec3 kStagingPosition{0, 100, 0};  // out of sight until a copy is placed

std::string describe(const rt::Template& tmpl) {
    return tmpl.resourcePath() + " (ID:" + std::to_string(SpawnSystemHelper::identity(tmpl)) + ")";
}

}  // namespace

SpawnSystemHelper* SpawnSystemHelper::instance = nullptr;
std::vector<std::pair<rt::TemplateRef, int>> SpawnSystemHelper::waiting_;

int SpawnSystemHelper::identity(const rt::Template& tmpl) {
    static std::unordered_map<const rt::Template*, int> ids;
    // The size is read before the insertion, so the first template gets 1 and the second 2; a
    // known address keeps its number.
    return ids.try_emplace(&tmpl, static_cast<int>(ids.size()) + 1).first->second;
}

void SpawnSystemHelper::awake() {
    if (instance && instance != this)
        rt::Log::warning("CFX_SpawnSystem: There should only be one instance of CFX_SpawnSystem per Scene!");
    // Replaces an older pool even after the warning; onDestroy relies on this to tell which pool
    // is current.
    instance = this;
}

void SpawnSystemHelper::start() {
    allObjectsLoaded = false;
    // The shorter list decides: 3 templates with 2 counts preload only the first 2.
    const size_t count = std::min(objectsToPreload.size(), objectsToPreloadTimes.size());
    for (size_t i = 0; i < count; ++i) PreloadObject(objectsToPreload[i], objectsToPreloadTimes[i]);
    // A template already preloaded from the configured lists keeps that ring size; the queued size
    // is ignored.
    for (const auto& [sourceObj, poolSize] : waiting_) PreloadIfMissing(sourceObj, poolSize);
    waiting_.clear();
    // What the scene's spawners make, those still inactive included: their first activation in
    // play then finds its copies made.
    std::vector<IPooledSpawner*> spawners;
    world().findObjectsOfType(spawners, true);
    for (const IPooledSpawner* spawner : spawners) spawner->preloadSpawns(*this);
    allObjectsLoaded = true;
}

void SpawnSystemHelper::onDestroy() {
    // A pool that has been replaced must not clear the newer pool's pointer or its queued
    // requests.
    if (instance != this) return;
    instance = nullptr;
    waiting_.clear();  // a scene's requests are that scene's
}

bool SpawnSystemHelper::AllObjectsLoaded() { return instance && instance->allObjectsLoaded; }

void SpawnSystemHelper::PreloadObject(rt::TemplateRef sourceObj, int poolSize) {
    if (!sourceObj) return;
    const int id = identity(*sourceObj);
    std::vector<rt::EntityRef>& copies = instantiatedObjects[id];
    poolCursors.try_emplace(id, 0);
    // A negative poolSize is clamped because the cast to size_t would turn it into a huge
    // reservation.
    copies.reserve(copies.size() + static_cast<size_t>(std::max(poolSize, 0)));
    for (int i = 0; i < poolSize; ++i) {
        rt::Entity* copy = rt::instantiateOrLog(world(), *sourceObj, &stagingParent(), kStagingPosition);
        // The ring entry stays even if empty, so later calls get null from it and Spawn does not
        // try the template again.
        if (!copy) return;  // a broken template: its error is logged once, not poolSize times
        // Switched off by itself before it leaves the inactive parent; the other order would make
        // it active and run its callbacks.
        copy->setActive(false);
        copy->setParent(nullptr);
        copies.push_back(copy->ref());
        copies_.emplace(copy, copy->ref());
    }
    // Copies can be spawners too; asking one is enough, since all copies in a ring share a
    // template.
    if (!copies.empty())
        if (const auto* spawner = copies.front()->get<IPooledSpawner>()) spawner->preloadSpawns(*this);
}

rt::Entity* SpawnSystemHelper::GetNextObject(rt::TemplateRef sourceObj, bool activateObject) {
    if (!sourceObj) return nullptr;
    const int id = identity(*sourceObj);
    const auto found = instantiatedObjects.find(id);
    if (found == instantiatedObjects.end()) {
        rt::Log::error("[CFX_SpawnSystem.GetNextPoolObject()] Object hasn't been preloaded: " + describe(*sourceObj));
        return nullptr;
    }
    const std::vector<rt::EntityRef>& copies = found->second;
    if (copies.empty()) return nullptr;
    size_t& cursor = poolCursors[id];
    rt::Entity* copy = copies[cursor].get();
    // Steps on even when the copy is gone: a ring of 3 gives 0, 1, 2, 0.
    cursor = (cursor + 1) % copies.size();
    if (copy && activateObject) copy->setActive(true);
    return copy;
}

rt::Entity* SpawnSystemHelper::GetNextObject(rt::TemplateRef sourceObj, rt::Vec2 position, bool activateObject) {
    // Fetched without activation so that the position is set before its callbacks can see it.
    rt::Entity* copy = GetNextObject(sourceObj, false);
    if (!copy) return nullptr;
    copy->setPosition(rt::Vec3(position, 0));
    if (activateObject) copy->setActive(true);
    return copy;
}

rt::Entity* SpawnSystemHelper::Spawn(rt::World& world, rt::TemplateRef sourceObj, rt::Vec3 position, bool activateObject) {
    if (!sourceObj) return nullptr;
    if (instance && instance->instantiatedObjects.contains(identity(*sourceObj))) {
        rt::Entity* copy = instance->GetNextObject(sourceObj, false);
        // An existing ring is final: a null from it is passed on, not replaced by a new instance.
        if (!copy) return nullptr;
        copy->setActive(false);  // a copy still in use starts over: its callbacks run again
        copy->setPosition(position);
        if (activateObject) copy->setActive(true);
        return copy;
    }
    if (activateObject) return rt::instantiateOrLog(world, *sourceObj, nullptr, position);
    // Built under an inactive holder so that none of its callbacks run before the caller's Init.
    rt::Entity& holder = world.create("SpawnSystemHelper holder");
    holder.setActive(false);
    rt::Entity* made = rt::instantiateOrLog(world, *sourceObj, &holder, position);
    if (made) {
        // As in PreloadObject, its own switch goes off before it leaves the holder, so detaching
        // does not activate it.
        made->setActive(false);
        made->setParent(nullptr);
    }
    world.destroy(holder);
    return made;
}

void SpawnSystemHelper::Retire(rt::Entity& spawned) {
    if (instance && instance->owns(spawned)) spawned.setActive(false);
    else spawned.world().destroy(spawned);
}

bool SpawnSystemHelper::owns(const rt::Entity& copy) const {
    const auto found = copies_.find(&copy);
    // The address alone is not enough: the stored reference must still lead to this entity, as a
    // destroyed copy's address can be used again.
    return found != copies_.end() && found->second.get() == &copy;
}

void SpawnSystemHelper::Preload(rt::TemplateRef sourceObj, int poolSize) {
    if (!sourceObj) return;
    if (instance && instance->allObjectsLoaded) instance->PreloadIfMissing(sourceObj, poolSize);
    else waiting_.emplace_back(sourceObj, poolSize);
}

void SpawnSystemHelper::PreloadIfMissing(rt::TemplateRef sourceObj, int poolSize) {
    if (sourceObj && !instantiatedObjects.contains(identity(*sourceObj))) PreloadObject(sourceObj, poolSize);
}

void SpawnSystemHelper::UnloadObjects(rt::TemplateRef sourceObj) {
    if (!sourceObj) return;
    const int id = identity(*sourceObj);
    const auto found = instantiatedObjects.find(id);
    if (found == instantiatedObjects.end()) {
        rt::Log::warning("[CFX_SpawnSystem.removeObjectsFromPool()] There aren't any preloaded object for: " +
                         describe(*sourceObj));
        return;
    }
    for (auto copy = found->second.rbegin(); copy != found->second.rend(); ++copy)
        if (rt::Entity* e = copy->get()) {
            // Forgotten before it is destroyed, so copies_ keeps no entry for a copy unloaded
            // here.
            copies_.erase(e);
            world().destroy(*e);
        }
    instantiatedObjects.erase(found);
    poolCursors.erase(id);
}

rt::Entity& SpawnSystemHelper::stagingParent() {
    // Made on first need and reused; made again if the reference no longer resolves.
    if (rt::Entity* staging = staging_.get()) return *staging;
    rt::Entity& staging = world().create("SpawnSystemHelper staging", &entity());
    staging.setActive(false);
    staging_ = staging.ref();
    return staging;
}
