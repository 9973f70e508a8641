#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "runtime/core/Entity.h"
#include "runtime/core/Random.h"
#include "runtime/core/Scheduler.h"
#include "runtime/core/System.h"
#include "runtime/core/Time.h"
#include "runtime/core/TypeId.h"

namespace rt {

/// Owns the entities of the running game and drives the frame:
/// input, physics steps with their contacts, first-frame calls, per-frame steps, Routines and timed
/// calls, late steps, end-of-frame Routines, drawing, deferred destruction. One thread.
class World {
public:
    explicit World(uint64_t seed = 1);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Random& random() { return random_; }
    Scheduler& scheduler() { return scheduler_; }

    /// A new, empty, active entity (under `parent` when given).
    Entity& create(std::string name = "Entity", Entity* parent = nullptr);
    /// Destroys the entity and its children at the end of this frame, or `delay` game seconds later.
    void destroy(Entity& entity, float delay = 0);
    /// Removes one behaviour at the end of this frame.
    void destroy(Behaviour& behaviour);
    /// Keeps a root entity (and its children) alive across scene loads.
    void dontDestroyOnLoad(Entity& entity);
    /// Destroys every entity that does not survive scene loads, at once (the scene loader's job).
    void clearScene();

    // Finding live entities (active in the hierarchy) in creation order.
    Entity* findByName(std::string_view name) const;
    Entity* findByTag(std::string_view tag) const;
    void findAllByTag(std::string_view tag, std::vector<Entity*>& out) const;
    template <class T> T* findObjectOfType(bool includeInactive = false) const;
    template <class T> void findObjectsOfType(std::vector<T*>& out, bool includeInactive = false) const;
    /// Every entity that is not destroyed, in creation order.
    template <class F> void forEachEntity(F&& fn) const;
    size_t entityCount() const { return liveCount_; }

    /// Runs one frame that took `realSeconds` of real time.
    void step(float realSeconds);

    template <class T> T& addSystem(std::unique_ptr<T> system);
    template <class T> T* system() const;

    // Assembling a template: entities made between beginBuild and completeBuild get no callbacks
    // until completeBuild, so fields and references can be set first.
    Entity& createUnbuilt(std::string name, Entity* parent);
    /// Ends the build of a tree: created and enabled run for each behaviour of its live entities.
    void completeBuild(Entity& root);

    // Used by Entity and EntityRef.
    Entity* resolve(uint32_t index, uint32_t generation) const;
    void activate(Entity& entity);
    void deactivate(Entity& entity);
    void behaviourAttached(Behaviour& b);
    void setBehaviourEnabled(Behaviour& b, bool enabled);

private:
    struct Slot {
        std::unique_ptr<Entity> entity;
        uint32_t generation = 1;
    };
    struct DelayedDestroy {
        EntityRef entity;
        double due;
    };

    Entity& allocate(std::string name, Entity* parent, bool built);
    void goLive(Behaviour& b);
    void goDormant(Behaviour& b);
    void runStarts();
    template <class Fn> void forLive(Behaviour::Step step, Fn fn);
    template <class Fn> void forSystems(Fn fn);
    void markDestroyPending(Entity& e);
    void flushDestroyed();
    void teardown(Entity& e);
    void free(Entity& e);
    void compactLive();

    Time time_;
    Random random_;
    Scheduler scheduler_;
    double timeAcc_ = 0, unscaledAcc_ = 0, fixedAcc_ = 0;
    std::vector<Slot> slots_;
    std::vector<uint32_t> freeSlots_;
    std::vector<uint32_t> order_;  // slot indexes in creation order (destroyed ones dropped at flush)
    uint64_t nextCreationOrder_ = 1;
    size_t liveCount_ = 0;
    // Enabled behaviours of live entities whose class has the step, by step; null = removed.
    std::array<std::vector<Behaviour*>, Behaviour::kStepCount> steppers_;
    std::vector<Behaviour*> startQueue_;  // awaiting their first-frame call
    std::vector<Entity*> destroyQueue_;
    std::vector<Behaviour*> behaviourDestroyQueue_;
    std::vector<Entity*> spareRoots_;           // capacity for the destroy queue's next batch
    std::vector<Behaviour*> spareBehaviours_;
    std::vector<DelayedDestroy> delayedDestroys_;
    bool liveDirty_ = false;
    std::vector<std::pair<uint32_t, std::unique_ptr<System>>> systems_;  // by TypeId
};

template <class F> void World::forEachEntity(F&& fn) const {
    for (uint32_t i : order_) {
        Entity* e = slots_[i].entity.get();
        if (e && !e->destroyPending_) fn(*e);
    }
}

template <class T> T* World::findObjectOfType(bool includeInactive) const {
    for (uint32_t i : order_) {
        const Entity* e = slots_[i].entity.get();
        if (!e || e->destroyPending_ || !e->built_ || (!includeInactive && !e->activeInHierarchy())) continue;
        if (T* t = e->get<T>()) return t;
    }
    return nullptr;
}

template <class T> void World::findObjectsOfType(std::vector<T*>& out, bool includeInactive) const {
    for (uint32_t i : order_) {
        const Entity* e = slots_[i].entity.get();
        if (!e || e->destroyPending_ || !e->built_ || (!includeInactive && !e->activeInHierarchy())) continue;
        e->getAll(out);
    }
}

template <class T> T& World::addSystem(std::unique_ptr<T> system) {
    T& ref = *system;
    systems_.emplace_back(TypeId::of<T>(), std::move(system));
    return ref;
}

template <class T> T* World::system() const {
    const uint32_t id = TypeId::of<T>();
    for (const auto& [type, s] : systems_)
        if (type == id) return static_cast<T*>(s.get());
    return nullptr;
}

}  // namespace rt
