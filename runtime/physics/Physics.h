#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <box2d/b2_world.h>
#include <box2d/b2_world_callbacks.h>

#include "runtime/core/Affine.h"
#include "runtime/core/Behaviour.h"
#include "runtime/core/Layers.h"
#include "runtime/core/System.h"
#include "runtime/physics/ColliderGrid.h"
#include "runtime/physics/Collision.h"
#include "runtime/physics/DebugLine.h"
#include "runtime/physics/LayerMatrix.h"
#include "runtime/physics/RaycastHit.h"
#include "runtime/physics/RecyclingMap.h"

class b2Shape;

namespace rt {

class Behaviour;
class Collider;
class Entity;
class Rigidbody2D;
class SpringJoint2D;
struct Bounds2D;

/// The 2D physics of one World, over a Box2D world: colliders and rigid bodies register themselves
/// while enabled. Each physics step moves colliders to their entities, steps Box2D, writes the
/// bodies back to their entities, then delivers the step's solid collision notifications and its
/// trigger notifications (found by the runtime itself, so kinematic and transform-moved bodies get
/// them too). Add it to the World before any entity with a collider is made.
/// Gravity defaults to (0, -9.81) world units per second squared: one unit is one metre (one tile).
class Physics final : public System, private b2ContactListener, private b2ContactFilter, private b2DestructionListener {
public:
    /// Room every "All" query makes in its result list; a list reserved this large never grows for it.
    static constexpr size_t reservedResults = 16;

    explicit Physics(Vec2 gravity = {0, -9.81f});
    ~Physics() override;
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;

    /// The Physics of b's world, or null after logging that `what` on b's entity needs one.
    static Physics* find(const Behaviour& b, const char* what);

    Vec2 gravity() const;
    void setGravity(Vec2 gravity);
    /// Which layers collide; applies to contacts and trigger notifications, not to queries.
    LayerMatrix& layerMatrix() { return matrix_; }
    /// Reads the collision section of the layer file (see LayerMatrix::load).
    bool loadLayerMatrix(const std::string& file, std::string& error) { return matrix_.load(file, error); }

    bool queriesHitTriggers = true;       ///< casts and overlaps report trigger colliders
    bool queriesStartInColliders = true;  ///< a cast starting inside a collider hits it at distance 0

    // Queries. Directions need not be unit length; distances are world units. The "All" forms fill
    // the caller's vector (cleared first), nearest first, one hit per collider, and return the count.
    RaycastHit raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask = LayerMask::all());
    int raycastAll(Vec2 origin, Vec2 direction, float distance, LayerMask mask, std::vector<RaycastHit>& out);
    RaycastHit linecast(Vec2 from, Vec2 to, LayerMask mask = LayerMask::all());
    int linecastAll(Vec2 from, Vec2 to, LayerMask mask, std::vector<RaycastHit>& out);
    /// A box of `size` turned by `angle` degrees, swept `distance` along `direction` (0 = overlap there).
    RaycastHit boxcast(Vec2 center, Vec2 size, float angle, Vec2 direction, float distance,
                       LayerMask mask = LayerMask::all());
    int boxcastAll(Vec2 center, Vec2 size, float angle, Vec2 direction, float distance, LayerMask mask,
                   std::vector<RaycastHit>& out);
    RaycastHit circlecast(Vec2 center, float radius, Vec2 direction, float distance, LayerMask mask = LayerMask::all());
    int circlecastAll(Vec2 center, float radius, Vec2 direction, float distance, LayerMask mask,
                      std::vector<RaycastHit>& out);
    Collider* overlapPoint(Vec2 point, LayerMask mask = LayerMask::all());
    int overlapPointAll(Vec2 point, LayerMask mask, std::vector<Collider*>& out);
    Collider* overlapCircle(Vec2 center, float radius, LayerMask mask = LayerMask::all());
    int overlapCircleAll(Vec2 center, float radius, LayerMask mask, std::vector<Collider*>& out);
    Collider* overlapBox(Vec2 center, Vec2 size, float angle, LayerMask mask = LayerMask::all());
    int overlapBoxAll(Vec2 center, Vec2 size, float angle, LayerMask mask, std::vector<Collider*>& out);

    /// Moves colliders and bodies to where the game put their entities. Each physics step does this
    /// first; call it when queries must see moves made since.
    void syncTransforms();

    /// The debug drawing: outlines of the colliders and the casts of this frame, rebuilt in the draw
    /// hook while switched on (add Physics before the renderer so it reads the current frame).
    void setDebugDraw(bool on);
    void toggleDebugDraw() { setDebugDraw(!debugDraw_); }
    bool debugDraw() const { return debugDraw_; }
    const std::vector<DebugLine>& debugLines() const { return debugLines_; }

    /// The Box2D world underneath (benchmarks and tools; game code uses the calls above).
    b2World& box2d() { return world_; }

    void beginFrame(World& world) override;
    void physicsStep(World& world, float dt) override;
    void draw(World& world) override;

    // Called by the physics behaviours.
    void addCollider(Collider& c);
    void removeCollider(Collider& c);
    void rebuild(Collider& c);
    Bounds2D bounds(const Collider& c) const;
    Rigidbody2D* host(const Collider& c) const;
    void addBody(Rigidbody2D& rb);
    void removeBody(Rigidbody2D& rb);
    void applyBodySettings(Rigidbody2D& rb);
    void addSpring(SpringJoint2D& s);
    void removeSpring(SpringJoint2D& s);

private:
    class FixtureSink;

    struct Proxy {  // one fixture, as the broad phase and the fixture's user data know it
        b2Fixture* fixture = nullptr;
        const Entity* entity = nullptr;  // its collider's, read for the layer before any geometry
        uint32_t slot = 0;
        bool trigger = false;
        uint32_t triggerIndex = 0;       // its place in triggerProxies_ while a trigger
        b2AABB box{};
    };
    struct Slot {  // one registered collider
        Collider* collider = nullptr;
        uint32_t generation = 1;
        Rigidbody2D* host = nullptr;  // the rigid body carrying it, else
        b2Body* ownBody = nullptr;    // a static body of its own once the game has moved it, else
        b2Body* sharedBody = nullptr; // one of sharedBodies_
        bool moved = false;
        bool warned = false;          // a shape it could not take was logged
        std::vector<uint32_t> proxies;
        Affine placed{};              // the entity's world map the shapes were placed by
        uint32_t watch = 0;           // its entity in watches_ (0: none, a body carries it)
    };
    struct Watch {  // an entity carrying colliders without a body, checked once per step for all
        const Entity* entity = nullptr;
        std::vector<float> chain;  // the local transforms of it and its ancestors at the last check
        int users = 0;
        bool moved = false;
    };
    struct Handle {
        uint32_t slot = 0, generation = 0;
        bool operator==(const Handle&) const = default;
    };
    struct TriggerPair {
        Handle a, b;  // a.slot < b.slot
        uint64_t key() const { return (uint64_t{a.slot} << 32) | b.slot; }
    };
    using Kind = Behaviour::Contact;
    struct Event {
        Kind kind;
        Handle a, b;
        Collision contact;  // as seen by a (collisions only)
    };

    // Colliders and bodies.
    void attach(uint32_t slot);
    uint32_t watch(const Entity& e);
    void unwatch(uint32_t watch);
    b2Body* takeSharedBody();
    void releaseSharedBody(b2Body* body);
    void detach(uint32_t slot);
    /// Logs once per enabling what was wrong with the collider's shapes.
    void warn(uint32_t slot, const std::string& what);
    void createFixture(uint32_t slot, b2Body& body, const b2Shape& shape);
    void updateProxies(b2Body& body);
    void rebuildHosted(Rigidbody2D& rb);
    void applyMass(Rigidbody2D& rb);
    Rigidbody2D* nearestBody(Entity& e) const;
    void collectHosted(const Rigidbody2D& rb, std::vector<uint32_t>& slots) const;
    void syncCollider(uint32_t slot);
    void syncBody(Rigidbody2D& rb);
    void writeBack();
    void connectSprings();
    bool valid(Handle h) const { return h.slot < slots_.size() && slots_[h.slot].generation == h.generation && slots_[h.slot].collider; }
    Handle handle(uint32_t slot) const { return {slot, slots_[slot].generation}; }
    const Collider& colliderOf(const Proxy& p) const { return *slots_[p.slot].collider; }

    // Contacts.
    void findTriggerPairs();
    void queueTriggerEvents();
    void deliverEvents();
    template <class F> void deliver(Handle self, Handle other, Behaviour::Contact contact, F&& call);
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture*) override {}
    void queueCollision(b2Contact& contact, bool enter);

    // Queries.
    friend class CastArea;
    /// Box2D pads polygons and edges with a skin; overlaps and casts here are of the shapes as drawn.
    static float trueRadius(const b2Shape& s);
    static bool shapesOverlap(const b2Shape& a, const b2Transform& xa, const b2Shape& b, const b2Transform& xb);
    bool accepts(const Proxy& p, LayerMask mask) const;
    /// What a query on `mask` wants of the grid, its layer bits brought up to date first.
    ColliderGrid::Filter queryFilter(LayerMask mask);
    static uint32_t layerBit(int layer) { return layer >= 0 && layer < Layers::count ? 1u << layer : 0u; }
    int castRay(b2Vec2 from, b2Vec2 to, LayerMask mask, bool firstOnly, std::vector<RaycastHit>& out);
    int castShape(const b2Shape& shape, const b2Transform& at, Vec2 direction, float distance, LayerMask mask,
                  bool firstOnly, std::vector<RaycastHit>& out);
    int overlapShape(const b2Shape& shape, const b2Transform& at, LayerMask mask, bool firstOnly,
                     std::vector<Collider*>& out);
    /// Sweeps `cast` (at xfB) `distance` along unit `dir` against `target` (at xfA).
    static bool sweepShape(const b2Shape& target, const b2Transform& xfA, const b2Shape& cast, const b2Transform& xfB,
                           Vec2 dir, float distance, RaycastHit& h);
    static void sortAndMerge(std::vector<RaycastHit>& hits);

    // Debug drawing.
    void drawColliders();
    void drawShape(const b2Shape& shape, const b2Transform& xf, Color color, std::vector<DebugLine>& out) const;
    void drawCast(const b2Shape* shape, const b2Transform& at, Vec2 travel, bool hit);

    b2World world_;
    LayerMatrix matrix_;
    ColliderGrid grid_;
    std::vector<Proxy> proxies_;
    std::vector<uint32_t> freeProxies_;
    std::vector<uint32_t> triggerProxies_;
    std::vector<Slot> slots_;
    std::vector<uint32_t> freeSlots_;
    std::vector<Watch> watches_;
    std::vector<uint32_t> freeWatches_;
    RecyclingMap<const Entity*, uint32_t> watchOf_;  // pooled entities come and go without allocating
    std::vector<Rigidbody2D*> bodies_;
    RecyclingMap<const Entity*, Rigidbody2D*> bodyOf_;  // the body each entity carries
    std::vector<SpringJoint2D*> springs_;
    b2Body* ground_ = nullptr;  // anchors springs to world points
    struct SharedBody {
        b2Body* body;
        int colliders;
    };
    std::vector<SharedBody> sharedBodies_;  // static, at the origin: carry the colliders that never moved
    bool stepping_ = false;     // contact callbacks count only inside b2World::Step
    uint64_t layerChangesSeen_ = 0;  // Entity::layerChanges() when the grid's layer bits were last read
    std::vector<TriggerPair> pairs_, previousPairs_;
    std::vector<Event> events_;
    std::vector<uint32_t> scratchSlots_;
    std::vector<Collider*> scratchColliders_;
    std::vector<RaycastHit> scratchHits_;
    bool debugDraw_ = false;
    std::vector<DebugLine> debugLines_;
    std::vector<DebugLine> castLines_;
};

}  // namespace rt
