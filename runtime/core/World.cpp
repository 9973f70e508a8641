/*
 * Drives the game frame and decides when each behaviour begins, works and ends. Entities sit in
 * reusable slots told apart by a generation number, while order_ keeps their creation order. A
 * behaviour is awoken, then goLive enters it in the lists that step() walks, and goDormant takes
 * it out. Destroying only queues: flushDestroyed frees the queued objects late in the frame, or at
 * once for clearScene and the destructor. List entries of dormant behaviours are nulled first and
 * squeezed out by compactLive, so a running pass keeps its indexes.
 */
#include "runtime/core/World.h"

#include <algorithm>

#include "runtime/core/Log.h"

namespace rt {
namespace {
constexpr float kMaxFrameSeconds = 1.0f / 3.0f;  // a long stall must not explode the physics
constexpr int kMaxPhysicsStepsPerFrame = 8;
// Room made up front, so that pooled copies going live and pickups going away in a frame do not
// reach the heap.
constexpr size_t kReservedLive = 2048;
constexpr size_t kReservedQueue = 64;
}  // namespace

World::World(uint64_t seed) : random_(seed), scheduler_(time_) {
    for (auto& list : steppers_) list.reserve(kReservedLive);
    freeSlots_.reserve(kReservedLive);
    for (auto* queue : {&startQueue_, &spareBehaviours_, &behaviourDestroyQueue_}) queue->reserve(kReservedQueue);
    for (auto* queue : {&destroyQueue_, &spareRoots_}) queue->reserve(kReservedQueue);
    delayedDestroys_.reserve(kReservedQueue);
}

World::~World() {
    // Every entity goes, in creation order, with its callbacks; then the systems.
    for (uint32_t i : order_)
        if (Entity* e = slots_[i].entity.get(); e && !e->parent_ && !e->destroyPending_) destroy(*e);
    flushDestroyed();
    systems_.clear();
}

// Takes the last freed slot, or adds one. slots_ may move its elements as it grows, but each
// entity has its own heap allocation, so Entity pointers stay valid.
Entity& World::allocate(std::string name, Entity* parent, bool built) {
    uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.push_back({});
    }
    Slot& slot = slots_[index];
    slot.entity.reset(new Entity(*this, index, slot.generation, nextCreationOrder_++, std::move(name)));
    order_.push_back(index);
    ++liveCount_;
    Entity& e = *slot.entity;
    e.built_ = built;
    if (parent) {
        e.parent_ = parent;
        parent->children_.push_back(&e);
    }
    return e;
}

Entity& World::create(std::string name, Entity* parent) { return allocate(std::move(name), parent, true); }

Entity& World::createUnbuilt(std::string name, Entity* parent) { return allocate(std::move(name), parent, false); }

// When the root is inactive the tree is only marked as built, and its behaviours are awoken when
// activate() next reaches them.
void World::completeBuild(Entity& root) {
    // Mark first, then call: a created callback may look at other entities of the same tree.
    std::vector<Entity*> stack{&root};
    while (!stack.empty()) {
        Entity* e = stack.back();
        stack.pop_back();
        e->built_ = true;
        for (Entity* c : e->children_) stack.push_back(c);
    }
    if (root.activeInHierarchy()) activate(root);
}

// An index alone is not enough, because slots are reused: the generation must match the one the
// reference was made with.
Entity* World::resolve(uint32_t index, uint32_t generation) const {
    if (index >= slots_.size()) return nullptr;
    const Slot& s = slots_[index];
    return s.generation == generation ? s.entity.get() : nullptr;
}

// Parents come before children, and an inactive child stops the walk for its whole subtree. The
// loops go by index because awake() and onEnable() may add behaviours or children.
void World::activate(Entity& e) {
    if (!e.activeSelf_ || e.destroyPending_ || !e.built_) return;
    for (size_t i = 0; i < e.behaviours_.size(); ++i) {
        Behaviour& b = *e.behaviours_[i];
        if (!b.awoken_) {
            // Set before the call, so that a nested activation from awake() does not awaken the
            // behaviour twice.
            b.awoken_ = true;
            b.awake();
        }
        if (!e.activeInHierarchy()) return;  // created() may deactivate its own entity
        if (b.enabled_ && !b.live_) goLive(b);
    }
    for (size_t i = 0; i < e.children_.size(); ++i) activate(*e.children_[i]);
}

void World::deactivate(Entity& e) {
    if (!e.built_) return;
    // By index: a disabled callback may add behaviours.
    for (size_t i = 0; i < e.behaviours_.size(); ++i)
        if (e.behaviours_[i]->live_) goDormant(*e.behaviours_[i]);
    // A child that is itself switched off is passed over, as its subtree is not running through
    // this parent.
    for (size_t i = 0; i < e.children_.size(); ++i)
        if (e.children_[i]->activeSelf_) deactivate(*e.children_[i]);
}

void World::goLive(Behaviour& b) {
    b.live_ = true;
    for (size_t step = 0; step < steppers_.size(); ++step) {
        // steps_ holds one bit per step: a value of 5 (binary 101) enters the behaviour in lists 0
        // and 2. The position is remembered so that goDormant can clear the entry without a
        // search.
        if (!(b.steps_ & (1 << step))) continue;
        b.stepSlots_[step] = static_cast<int32_t>(steppers_[step].size());
        steppers_[step].push_back(&b);
    }
    if (!b.started_) startQueue_.push_back(&b);
    b.onEnable();
}

// Entries are nulled, not erased, because forLive may be walking the same list. The state is
// settled before onDisable(), so that the callback sees a behaviour that is already dormant.
void World::goDormant(Behaviour& b) {
    b.live_ = false;
    for (size_t step = 0; step < steppers_.size(); ++step) {
        if (b.stepSlots_[step] >= 0) steppers_[step][static_cast<size_t>(b.stepSlots_[step])] = nullptr;
        b.stepSlots_[step] = -1;
    }
    liveDirty_ = true;
    scheduler_.stopAll(b);
    b.onDisable();
}

void World::behaviourAttached(Behaviour& b) {
    Entity& e = b.entity();
    if (!e.activeInHierarchy() || e.destroyPending_) return;
    b.awoken_ = true;
    b.awake();
    // Everything is tested again, since awake() may have switched the behaviour on or off or
    // deactivated its entity.
    if (b.enabled_ && !b.live_ && e.activeInHierarchy()) goLive(b);
}

void World::setBehaviourEnabled(Behaviour& b, bool enabled) {
    Entity& e = b.entity();
    // Nothing to do while the entity is not running: activate() reads enabled_ when its turn
    // comes.
    if (!e.built_ || !e.activeInHierarchy() || e.destroyPending_) return;
    if (enabled && !b.live_) goLive(b);
    else if (!enabled && b.live_) goDormant(b);
}

void World::destroy(Entity& e, float delay) {
    if (e.destroyPending_) return;
    if (delay > 0) {
        // Held as an EntityRef, so an entity that goes earlier by another way is not touched when
        // the time comes. A delay of 2 asked for at time 10 falls due at 12.
        delayedDestroys_.push_back({EntityRef(&e), static_cast<double>(time_.time) + delay});
        return;
    }
    // The whole tree is marked at once, which hides it from the finders and makes a later
    // destroy() of a descendant do nothing.
    markDestroyPending(e);
    destroyQueue_.push_back(&e);
}

void World::markDestroyPending(Entity& e) {
    e.destroyPending_ = true;
    for (Entity* c : e.children_) markDestroyPending(*c);
}

void World::destroy(Behaviour& b) {
    // A behaviour queued twice in one batch would be reached again by flushDestroyed after it was
    // freed.
    if (std::find(behaviourDestroyQueue_.begin(), behaviourDestroyQueue_.end(), &b) == behaviourDestroyQueue_.end())
        behaviourDestroyQueue_.push_back(&b);
}

void World::dontDestroyOnLoad(Entity& e) {
    Entity& r = e.root();
    if (&r != &e) Log::warning("dontDestroyOnLoad keeps the root \"" + r.name() + "\" of \"" + e.name() + "\"");
    // The flag belongs on the root because clearScene looks at roots only.
    r.persistent_ = true;
}

void World::clearScene() {
    for (uint32_t i : order_)
        if (Entity* e = slots_[i].entity.get(); e && !e->parent_ && !e->persistent_) destroy(*e);
    flushDestroyed();
}

Entity* World::findByName(std::string_view name) const {
    for (uint32_t i : order_) {
        Entity* e = slots_[i].entity.get();
        // A slot can be empty here during a flush, as order_ is pruned only when flushDestroyed
        // ends.
        if (e && !e->destroyPending_ && e->built_ && e->name_ == name && e->activeInHierarchy()) return e;
    }
    return nullptr;
}

Entity* World::findByTag(std::string_view tag) const {
    for (uint32_t i : order_) {
        Entity* e = slots_[i].entity.get();
        if (e && !e->destroyPending_ && e->built_ && e->tag_ == tag && e->activeInHierarchy()) return e;
    }
    return nullptr;
}

void World::findAllByTag(std::string_view tag, std::vector<Entity*>& out) const {
    for (uint32_t i : order_) {
        Entity* e = slots_[i].entity.get();
        if (e && !e->destroyPending_ && e->built_ && e->tag_ == tag && e->activeInHierarchy()) out.push_back(e);
    }
}

template <class Fn> void World::forSystems(Fn fn) {
    // By index: a system may be added on its first use inside a hook (the UI layout is).
    for (size_t i = 0; i < systems_.size(); ++i) fn(*systems_[i].second);
}

template <class Fn> void World::forLive(Behaviour::Step step, Fn fn) {
    // Behaviours enabled during this pass wait for the next frame.
    const std::vector<Behaviour*>& list = steppers_[step];
    const size_t n = list.size();
    // A null entry went dormant. One not yet started is skipped too: fixedUpdate() comes before
    // runStarts() in a frame, so a new behaviour gets start() before its first step of any kind.
    for (size_t i = 0; i < n; ++i)
        if (Behaviour* b = list[i]; b && b->started_) fn(*b);
}

void World::runStarts() {
    // The queue may grow while it is walked, so behaviours that go live inside a start() are
    // started in this same pass. One that was disabled meanwhile is dropped, and goLive queues it
    // again later.
    for (size_t i = 0; i < startQueue_.size(); ++i) {
        Behaviour* b = startQueue_[i];
        if (!b || b->started_ || !b->live_) continue;
        b->started_ = true;
        b->start();
    }
    startQueue_.clear();
}

void World::step(float realSeconds) {
    // Negative times become zero. A frame of 0.5 s counts as 1/3 s, and with a timeScale of 0.5 it
    // moves game time on by 1/6 s.
    const float real = std::clamp(realSeconds, 0.0f, kMaxFrameSeconds);
    ++time_.frameCount;
    time_.unscaledDeltaTime = real;
    // Summed in double and published as float, so that small frame times are not lost to rounding
    // in a long session.
    unscaledAcc_ += real;
    time_.unscaledTime = static_cast<float>(unscaledAcc_);
    const float dt = real * std::max(0.0f, time_.timeScale);
    time_.deltaTime = dt;
    timeAcc_ += dt;
    time_.time = static_cast<float>(timeAcc_);

    forSystems([&](System& s) { s.beginFrame(*this); });

    fixedAcc_ += dt;
    const double fixedStep = time_.fixedDeltaTime;
    // The small tolerance lets a sum that rounding left just short of a full step still count as
    // one.
    for (int steps = 0; fixedStep > 0 && fixedAcc_ + 1e-9 >= fixedStep && steps < kMaxPhysicsStepsPerFrame; ++steps) {
        fixedAcc_ -= fixedStep;
        time_.inFixedStep = true;
        // Code run inside a physics step reads the fixed step as deltaTime; the frame's own value
        // is put back afterwards.
        time_.deltaTime = time_.fixedDeltaTime;
        time_.fixedTime += time_.fixedDeltaTime;
        forLive(Behaviour::kFixedUpdate, [](Behaviour& b) { b.fixedUpdate(); });
        forSystems([&](System& s) { s.physicsStep(*this, time_.fixedDeltaTime); });
        time_.inFixedStep = false;
        time_.deltaTime = dt;
    }
    // With a step of 0.02, a frame of 1/3 s holds 16 steps: 8 run, and the remaining 0.173 is
    // cleared. A remainder of at most one step is carried over.
    if (fixedAcc_ > fixedStep) fixedAcc_ = 0;  // dropped steps are not caught up later

    runStarts();
    forLive(Behaviour::kUpdate, [](Behaviour& b) { b.update(); });
    scheduler_.runDue();
    forLive(Behaviour::kLateUpdate, [](Behaviour& b) { b.lateUpdate(); });
    scheduler_.runEndOfFrame();
    forSystems([&](System& s) { s.draw(*this); });

    for (auto& d : delayedDestroys_)
        if (static_cast<double>(time_.time) >= d.due - 1e-6)
            if (Entity* e = d.entity.get()) destroy(*e);
    // Uses the same due test as the loop above, so each entry acted on there is removed here,
    // along with those whose entity is already gone.
    std::erase_if(delayedDestroys_, [&](const DelayedDestroy& d) {
        return !d.entity || static_cast<double>(time_.time) >= d.due - 1e-6;
    });
    flushDestroyed();
    // Entries may move only now, when no forLive pass is running; moving them during one would
    // skip or repeat behaviours.
    compactLive();
    forSystems([&](System& s) { s.endFrame(*this); });
}

void World::flushDestroyed() {
    if (destroyQueue_.empty() && behaviourDestroyQueue_.empty()) return;
    // Callbacks of the dying may destroy more or add behaviours: loop until nothing is queued.
    while (!destroyQueue_.empty() || !behaviourDestroyQueue_.empty()) {
        // The batches borrow the spare buffers (a nested flush finds them taken and makes its own).
        std::vector<Behaviour*> behaviours = std::move(spareBehaviours_);
        behaviours.swap(behaviourDestroyQueue_);
        for (Behaviour* b : behaviours) {
            Entity& e = b->entity();
            if (e.destroyPending_) continue;  // goes with its entity
            if (b->live_) goDormant(*b);
            if (b->awoken_) b->onDestroy();
            scheduler_.forget(*b);
            std::erase(startQueue_, b);
            // Searched after the callbacks, which may have changed the list. Erasing the entry
            // frees the behaviour, so it has to come last.
            auto it = std::find_if(e.behaviours_.begin(), e.behaviours_.end(), [&](auto& p) { return p.get() == b; });
            if (it != e.behaviours_.end()) e.behaviours_.erase(it);
        }
        behaviours.clear();
        spareBehaviours_ = std::move(behaviours);
        std::vector<Entity*> roots = std::move(spareRoots_);
        roots.swap(destroyQueue_);
        for (Entity* e : roots) {
            // Unlinked first, so that a parent later in the batch does not tear this child down
            // again.
            if (e->parent_) std::erase(e->parent_->children_, e);
            e->parent_ = nullptr;
            teardown(*e);
        }
        roots.clear();
        spareRoots_ = std::move(roots);
    }
    std::erase_if(order_, [&](uint32_t i) { return !slots_[i].entity; });
}

// Each live behaviour of the entity gets onDisable() before the first onDestroy(), so the
// callbacks can still reach their siblings. Children follow, last added first, and the entity
// itself is freed after them.
void World::teardown(Entity& e) {
    for (size_t i = 0; i < e.behaviours_.size(); ++i)
        if (e.behaviours_[i]->live_) goDormant(*e.behaviours_[i]);
    for (size_t i = 0; i < e.behaviours_.size(); ++i) {
        Behaviour& b = *e.behaviours_[i];
        if (b.awoken_) b.onDestroy();
        scheduler_.forget(b);
    }
    // Children go first from the list; a callback above may have added more.
    while (!e.children_.empty()) {
        Entity* c = e.children_.back();
        e.children_.pop_back();
        c->parent_ = nullptr;
        c->destroyPending_ = true;
        teardown(*c);
    }
    free(e);
}

void World::free(Entity& e) {
    // Systems are told while the entity and its behaviours still exist, so they can look up what
    // they hold for it.
    forSystems([&](System& s) { s.entityDestroyed(*this, e); });
    for (auto& b : e.behaviours_) std::erase(startQueue_, b.get());
    Slot& slot = slots_[e.index_];
    const uint32_t index = e.index_;
    slot.entity.reset();
    // Outdates old references: after slot 5 goes from generation 1 to 2, resolve(5, 1) gives null
    // even when the slot is taken again.
    ++slot.generation;
    freeSlots_.push_back(index);
    --liveCount_;
}

// Closes the gaps in place and keeps the order. In a list of three with a null in the middle, the
// third entry moves from 2 to 1, and its stepSlots_ must follow or goDormant would clear the wrong
// entry.
void World::compactLive() {
    if (!liveDirty_) return;
    liveDirty_ = false;
    for (size_t step = 0; step < steppers_.size(); ++step) {
        std::vector<Behaviour*>& list = steppers_[step];
        size_t w = 0;
        for (size_t r = 0; r < list.size(); ++r) {
            if (!list[r]) continue;
            list[w] = list[r];
            list[w]->stepSlots_[step] = static_cast<int32_t>(w);
            ++w;
        }
        list.resize(w);
    }
}

}  // namespace rt
