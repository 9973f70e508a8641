#pragma once
#include <cstddef>
#include <unordered_map>
#include <vector>

#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"
#include "runtime/core/Vector.h"
#include "runtime/data/TemplateRef.h"

namespace rt {
class World;
}

/// The scene's effect pool: copies of templates made once, inactive, when the scene starts and
/// handed out round-robin afterwards. A copy is handed out even while it still shows: the ring is
/// fixed, so play never makes new instances.
class SpawnSystemHelper final : public rt::Behaviour {
public:
    /// The scene's pool; the newest one wins.
    static SpawnSystemHelper* instance;

    // Configured.
    std::vector<rt::TemplateRef> objectsToPreload;
    std::vector<int> objectsToPreloadTimes;  ///< copies of the template at the same index
    bool hideObjectsInHierarchy = false;     ///< read for data's sake: the runtime has no hierarchy view

    // Run-time state.
    bool allObjectsLoaded = false;
    std::unordered_map<int, std::vector<rt::EntityRef>> instantiatedObjects;  ///< copies by template identity
    std::unordered_map<int, size_t> poolCursors;  ///< next copy to hand out, by template identity

    /// The next copy of `sourceObj` in its ring, activated when `activateObject` is set. Null (and an
    /// error line) when the template was never preloaded.
    rt::Entity* GetNextObject(rt::TemplateRef sourceObj, bool activateObject = true);
    /// The same, placed at (position.x, position.y, 0) before it is activated.
    rt::Entity* GetNextObject(rt::TemplateRef sourceObj, rt::Vec2 position, bool activateObject = true);
    /// Adds `poolSize` inactive copies of `sourceObj` to its ring (made at (0, 100, 0)).
    void PreloadObject(rt::TemplateRef sourceObj, int poolSize = 1);
    /// PreloadObject, unless `sourceObj` already has a ring.
    void PreloadIfMissing(rt::TemplateRef sourceObj, int poolSize);
    /// PreloadIfMissing on the scene's pool; asked before the pool exists (by what a level map makes
    /// while the map loads), it is done when the pool starts.
    static void Preload(rt::TemplateRef sourceObj, int poolSize);
    /// A copy from `sourceObj`'s ring when the scene's pool has one, else a new instance; placed at
    /// `position` and activated when `activateObject` is set (leave it unset to Init the copy first).
    static rt::Entity* Spawn(rt::World& world, rt::TemplateRef sourceObj, rt::Vec3 position, bool activateObject = true);
    /// Ends what Spawn handed out: a pool copy goes back to its ring inactive, anything else is destroyed.
    static void Retire(rt::Entity& spawned);
    /// Destroys every copy of `sourceObj`, last first, and forgets its ring.
    void UnloadObjects(rt::TemplateRef sourceObj);
    /// True once the scene's pool has made every copy it was configured with.
    static bool AllObjectsLoaded();

    /// The identity of a template object for the pool's maps and messages: unique for the run.
    static int identity(const rt::Template& tmpl);

    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    rt::Entity& stagingParent();

    bool owns(const rt::Entity& copy) const;

    static std::vector<std::pair<rt::TemplateRef, int>> waiting_;  // asked of a pool not made yet
    std::unordered_map<const rt::Entity*, rt::EntityRef> copies_;  // every copy of every ring, for Retire
    rt::EntityRef staging_;  // an inactive child: copies are built under it so that none of their callbacks run
};
