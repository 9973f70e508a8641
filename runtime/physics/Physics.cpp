#include "runtime/physics/Physics.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <numbers>

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_distance_joint.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>

#include "runtime/core/Entity.h"
#include "runtime/core/Log.h"
#include "runtime/core/World.h"
#include "runtime/physics/Collider.h"
#include "runtime/physics/Rigidbody2D.h"
#include "runtime/physics/SpringJoint2D.h"
#include "runtime/physics/WorldLimits.h"

namespace rt {
namespace {

constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr float kFriction = 0.4f;
constexpr float kMinMass = 1e-4f;         // kilograms; a zero mass would make the body immovable
constexpr float kMinPolygonArea = 1e-5f;  // smaller shapes break Box2D's hull
constexpr float kWeldDistance = 0.5f * b2_linearSlop;  // Box2D merges polygon points closer than this

b2Vec2 toB2(Vec2 v) { return {v.x, v.y}; }

bool same(const Affine& x, const Affine& y) {
    return x.a == y.a && x.b == y.b && x.c == y.c && x.d == y.d && x.tx == y.tx && x.ty == y.ty;
}

float angleOf(const Affine& m) { return std::atan2(m.b, m.a); }

// The body frame of a map: its translation and rotation, without scale or mirroring.
Affine frameOf(const Affine& m) { return Affine::fromTRS({m.tx, m.ty}, {0, 0, angleOf(m) * kDegrees}, {1, 1}); }

// True when two maps differ only by translation and rotation, so the shapes built for one fit the other.
bool sameShapeFrame(const Affine& x, const Affine& y) {
    if (x.a == y.a && x.b == y.b && x.c == y.c && x.d == y.d) return true;  // moved without turning
    const Affine lx = frameOf(x).inverse() * x, ly = frameOf(y).inverse() * y;
    constexpr float eps = 1e-4f;
    return std::fabs(lx.a - ly.a) < eps && std::fabs(lx.b - ly.b) < eps && std::fabs(lx.c - ly.c) < eps &&
           std::fabs(lx.d - ly.d) < eps;
}

// The box around a shape as drawn, without Box2D's skin.
b2AABB tightBox(const b2Shape& shape, const b2Transform& xf) {
    b2AABB box;
    shape.ComputeAABB(&box, xf, 0);
    const float skin = shape.GetType() == b2Shape::e_circle ? 0.0f : shape.m_radius;
    box.lowerBound += b2Vec2(skin, skin);
    box.upperBound -= b2Vec2(skin, skin);
    return box;
}

// The local transforms of an entity and its ancestors, flattened: an unchanged list means an
// unmoved entity, found without the trigonometry of a world map.
constexpr size_t kChainStride = 9;

void readChain(const Entity& e, std::vector<float>& out) {
    out.clear();
    for (const Entity* p = &e; p; p = p->parent()) {
        const Vec3 t = p->localPosition(), r = p->localEulerAngles(), s = p->localScale();
        out.insert(out.end(), {t.x, t.y, t.z, r.x, r.y, r.z, s.x, s.y, s.z});
    }
}

bool sameChain(const Entity& e, const std::vector<float>& cached) {
    size_t i = 0;
    for (const Entity* p = &e; p; p = p->parent(), i += kChainStride) {
        if (i + kChainStride > cached.size()) return false;
        const Vec3 t = p->localPosition(), r = p->localEulerAngles(), s = p->localScale();
        const float* c = &cached[i];
        if (t.x != c[0] || t.y != c[1] || t.z != c[2] || r.x != c[3] || r.y != c[4] || r.z != c[5] || s.x != c[6] ||
            s.y != c[7] || s.z != c[8])
            return false;
    }
    return i == cached.size();
}

b2BodyType toB2(RigidbodyType2D t) {
    switch (t) {
        case RigidbodyType2D::Dynamic: return b2_dynamicBody;
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        case RigidbodyType2D::Static: return b2_staticBody;
    }
    return b2_dynamicBody;
}

}  // namespace

/// Turns a collider's shapes into fixtures on one body, skipping those Box2D cannot take (it
/// asserts on them); skipped() names the first.
class Physics::FixtureSink final : public ShapeSink {
public:
    FixtureSink(Physics& physics, uint32_t slot, b2Body& body) : physics_(physics), slot_(slot), body_(body) {}

    void polygon(const Vec2* points, int count) override {
        if (count < 3 || count > b2_maxPolygonVertices) return skip("a polygon without 3 to 8 points");
        // Box2D welds points closer than half its slop and gives up below three.
        b2Vec2 v[b2_maxPolygonVertices];
        int kept = 0;
        for (int i = 0; i < count; ++i) {
            if (!withinWorld(points[i])) return skip("a polygon with a point out of reach (not finite or too far)");
            const b2Vec2 p = toB2(points[i]);
            bool unique = true;
            for (int k = 0; k < kept && unique; ++k) unique = b2DistanceSquared(p, v[k]) >= kWeldDistance * kWeldDistance;
            if (unique) v[kept++] = p;
        }
        float area = 0;
        for (int i = 0; i < kept; ++i) area += b2Cross(v[i], v[(i + 1) % kept]);
        if (kept < 3 || std::fabs(area) * 0.5f < kMinPolygonArea) return skip("a polygon too thin to have an area");
        b2PolygonShape shape;
        shape.Set(v, kept);
        physics_.createFixture(slot_, body_, shape);
    }
    void circle(Vec2 center, float radius) override {
        if (!withinWorld(center) || !withinWorld(radius)) return skip("a circle out of reach (not finite or too far)");
        if (radius <= 0) return skip("a circle without radius");
        b2CircleShape shape;
        shape.m_p = toB2(center);
        shape.m_radius = radius;
        physics_.createFixture(slot_, body_, shape);
    }
    void edge(Vec2 a, Vec2 b) override {
        if (!withinWorld(a) || !withinWorld(b)) return skip("an edge out of reach (not finite or too far)");
        if ((b - a).sqrLength() < b2_linearSlop * b2_linearSlop) return skip("an edge without length");
        b2EdgeShape shape;
        shape.SetTwoSided(toB2(a), toB2(b));
        physics_.createFixture(slot_, body_, shape);
    }

    const char* skipped() const { return skipped_; }

private:
    void skip(const char* what) {
        if (!skipped_) skipped_ = what;
    }
    Physics& physics_;
    uint32_t slot_;
    b2Body& body_;
    const char* skipped_ = nullptr;
};

Physics::Physics(Vec2 gravity) : world_(toB2(gravity)) {
    world_.SetContactListener(this);
    world_.SetContactFilter(this);
    world_.SetDestructionListener(this);
    b2BodyDef def;
    ground_ = world_.CreateBody(&def);
    slots_.emplace_back();  // slot 0 stays empty, so a zeroed handle is never valid
    slots_[0].generation = 0;
    watches_.emplace_back();  // watch 0 means none
    // Room made up front, so contacts, pickups and pooled colliders coming and going in a frame do
    // not reach the heap.
    constexpr size_t kReserved = 256;
    for (auto* list : {&freeProxies_, &freeSlots_, &freeWatches_}) list->reserve(kReserved);
    for (auto* pairs : {&pairs_, &previousPairs_}) pairs->reserve(kReserved);
    events_.reserve(kReserved);
    scratchHits_.reserve(kReserved);
    scratchSlots_.reserve(kReserved);
    scratchColliders_.reserve(kReserved);
    // Entities with colliders or bodies: a level's, and the pooled ones that come and go.
    constexpr size_t kReservedEntities = 1024;
    watchOf_.reserve(kReservedEntities, [](uint32_t&) {});
    bodyOf_.reserve(kReservedEntities, [](Rigidbody2D*&) {});
}

Physics::~Physics() {
    for (Slot& s : slots_)
        if (s.collider) s.collider->physics_ = nullptr;
    for (Rigidbody2D* rb : bodies_) {
        rb->physics_ = nullptr;
        rb->body_ = nullptr;
    }
    for (SpringJoint2D* s : springs_) {
        s->physics_ = nullptr;
        s->joint_ = nullptr;
    }
}

Physics* Physics::find(const Behaviour& b, const char* what) {
    if (Physics* p = b.world().system<Physics>()) return p;
    Log::error(std::string(what) + " on \"" + b.entity().name() + "\": the world has no Physics system");
    return nullptr;
}

Vec2 Physics::gravity() const {
    const b2Vec2 g = world_.GetGravity();
    return {g.x, g.y};
}

void Physics::setGravity(Vec2 gravity) { world_.SetGravity(toB2(gravity)); }

// ---- colliders ----

void Physics::addCollider(Collider& c) {
    if (c.physics_) return;
    uint32_t slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    slots_[slot].collider = &c;
    slots_[slot].moved = false;
    slots_[slot].warned = false;
    c.physics_ = this;
    c.slot_ = slot;
    attach(slot);
}

void Physics::removeCollider(Collider& c) {
    if (c.physics_ != this) return;
    const uint32_t slot = c.slot_;
    detach(slot);
    Slot& s = slots_[slot];
    s.collider = nullptr;
    ++s.generation;  // pending pairs and events with this collider lapse
    freeSlots_.push_back(slot);
    c.physics_ = nullptr;
}

void Physics::rebuild(Collider& c) {
    if (c.physics_ != this) return;
    detach(c.slot_);
    attach(c.slot_);
}

Rigidbody2D* Physics::nearestBody(Entity& e) const {
    // A map, not Entity::get: a tile layer's entity may carry thousands of colliders.
    for (Entity* p = &e; p; p = p->parent())
        if (Rigidbody2D* const* rb = bodyOf_.find(p)) return *rb;
    return nullptr;
}

void Physics::attach(uint32_t slot) {
    Slot& s = slots_[slot];
    Entity& e = s.collider->entity();
    s.placed = e.localToWorld();
    b2Body* body;
    Affine bodyFrame;  // where the body stands once synced with its entity
    Rigidbody2D* rb = nearestBody(e);
    if (rb) {
        s.host = rb;
        body = rb->body_;
        bodyFrame = frameOf(rb->entity().localToWorld());
    } else {
        s.watch = watch(e);  // the physics step moves it where the game puts its entity
        if (!withinWorld(s.placed)) return warn(slot, "its entity's place is out of reach (not finite or too far)");
        if (s.moved) {
            b2BodyDef def;
            def.type = b2_staticBody;
            def.position = {s.placed.tx, s.placed.ty};
            def.angle = angleOf(s.placed);
            // A trigger without a rigid body never makes a Box2D contact (its pairs are found on
            // the grid): once it moves, its body is disabled, out of Box2D's broad phase, where
            // every move would cost a tree update and a pair search for nothing.
            def.enabled = !s.collider->isTrigger;
            s.ownBody = world_.CreateBody(&def);
            body = s.ownBody;
            bodyFrame = frameOf(s.placed);
        } else {
            s.sharedBody = takeSharedBody();
            body = s.sharedBody;
        }
    }
    const Affine toBody = bodyFrame.inverse() * s.placed;
    FixtureSink sink(*this, slot, *body);
    s.collider->buildShapes(toBody, sink);
    if (sink.skipped()) warn(slot, std::string("skipped ") + sink.skipped());
    if (s.host) applyMass(*s.host);
}

void Physics::warn(uint32_t slot, const std::string& what) {
    Slot& s = slots_[slot];
    if (s.warned) return;  // once while enabled, however often it is rebuilt
    s.warned = true;
    Log::warning("collider on \"" + s.collider->entity().name() + "\": " + what);
}

uint32_t Physics::watch(const Entity& e) {
    auto [index, fresh] = watchOf_.obtain(&e);
    if (fresh) {
        if (freeWatches_.empty()) {
            index = static_cast<uint32_t>(watches_.size());
            watches_.emplace_back();
        } else {
            index = freeWatches_.back();
            freeWatches_.pop_back();
        }
        Watch& w = watches_[index];
        w.entity = &e;
        w.moved = false;
        readChain(e, w.chain);
    }
    ++watches_[index].users;
    return index;
}

void Physics::unwatch(uint32_t index) {
    Watch& w = watches_[index];
    if (--w.users > 0) return;
    watchOf_.erase(w.entity);
    w.entity = nullptr;
    freeWatches_.push_back(index);
}

// Colliders that never moved share static bodies: Box2D walks every body on every step, and
// removing a fixture walks its body's list, so each shared body carries a bounded number of colliders.
b2Body* Physics::takeSharedBody() {
    constexpr int kCollidersPerSharedBody = 64;
    for (SharedBody& b : sharedBodies_)
        if (b.colliders < kCollidersPerSharedBody) {
            ++b.colliders;
            return b.body;
        }
    b2BodyDef def;
    sharedBodies_.push_back({world_.CreateBody(&def), 1});
    return sharedBodies_.back().body;
}

void Physics::releaseSharedBody(b2Body* body) {
    for (SharedBody& b : sharedBodies_)
        if (b.body == body) --b.colliders;
}

void Physics::createFixture(uint32_t slot, b2Body& body, const b2Shape& shape) {
    uint32_t id;
    if (!freeProxies_.empty()) {
        id = freeProxies_.back();
        freeProxies_.pop_back();
    } else {
        id = static_cast<uint32_t>(proxies_.size());
        proxies_.emplace_back();
    }
    b2FixtureDef def;
    def.shape = &shape;
    def.density = 1;  // the body's mass is set afterwards from Rigidbody2D::mass
    def.friction = kFriction;
    def.isSensor = slots_[slot].collider->isTrigger;
    def.userData.pointer = id;
    Proxy& p = proxies_[id];
    p.fixture = body.CreateFixture(&def);
    p.slot = slot;
    p.entity = &slots_[slot].collider->entity();
    p.trigger = def.isSensor;
    p.box = tightBox(*p.fixture->GetShape(), body.GetTransform());
    grid_.insert(id, p.box, layerBit(p.entity->layer()), p.trigger ? ColliderGrid::trigger : ColliderGrid::solid);
    slots_[slot].proxies.push_back(id);
    if (def.isSensor) {
        p.triggerIndex = static_cast<uint32_t>(triggerProxies_.size());
        triggerProxies_.push_back(id);
    }
}

void Physics::detach(uint32_t slot) {
    Slot& s = slots_[slot];
    for (uint32_t id : s.proxies) {
        Proxy& p = proxies_[id];
        grid_.remove(id, p.box);
        if (p.trigger) {  // swapped out: thousands of bullets come and go
            const uint32_t last = triggerProxies_.back();
            triggerProxies_[p.triggerIndex] = last;
            proxies_[last].triggerIndex = p.triggerIndex;
            triggerProxies_.pop_back();
        }
        p.fixture->GetBody()->DestroyFixture(p.fixture);
        p.fixture = nullptr;
        freeProxies_.push_back(id);
    }
    s.proxies.clear();
    if (s.ownBody) world_.DestroyBody(s.ownBody);
    s.ownBody = nullptr;
    if (s.sharedBody) releaseSharedBody(s.sharedBody);
    s.sharedBody = nullptr;
    if (s.watch) unwatch(s.watch);
    s.watch = 0;
    Rigidbody2D* host = s.host;
    s.host = nullptr;
    if (host && host->body_) applyMass(*host);
}

Bounds2D Physics::bounds(const Collider& c) const {
    const Slot& s = slots_[c.slot_];
    if (s.proxies.empty()) return {{s.placed.tx, s.placed.ty}, {s.placed.tx, s.placed.ty}};
    b2AABB box = proxies_[s.proxies[0]].box;
    for (uint32_t id : s.proxies) box.Combine(proxies_[id].box);
    return {{box.lowerBound.x, box.lowerBound.y}, {box.upperBound.x, box.upperBound.y}};
}

Rigidbody2D* Physics::host(const Collider& c) const { return slots_[c.slot_].host; }

void Physics::updateProxies(b2Body& body) {
    for (b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) {
        const auto id = static_cast<uint32_t>(f->GetUserData().pointer);
        Proxy& p = proxies_[id];
        const b2AABB box = tightBox(*f->GetShape(), body.GetTransform());
        grid_.move(id, p.box, box);
        p.box = box;
    }
}

// ---- rigid bodies ----

void Physics::addBody(Rigidbody2D& rb) {
    if (rb.physics_) return;
    Entity& e = rb.entity();
    rb.synced_ = e.localToWorld();
    b2BodyDef def;
    def.type = toB2(rb.bodyType);
    if (withinWorld(rb.synced_)) {
        def.position = {rb.synced_.tx, rb.synced_.ty};
        def.angle = angleOf(rb.synced_);
    } else {
        // Box2D asserts on such a body: it waits, switched off, until its entity is put in reach.
        Log::warning("rigid body on \"" + e.name() + "\": its entity's place is out of reach (not finite or too far)");
        def.enabled = false;
    }
    def.linearVelocity = toB2(rb.velocity_);
    def.angularVelocity = rb.angularVelocity_ / kDegrees;
    def.awake = rb.startAwake;
    rb.body_ = world_.CreateBody(&def);
    rb.physics_ = this;
    bodies_.push_back(&rb);
    if (auto [carried, fresh] = bodyOf_.obtain(&e); fresh) carried = &rb;
    applyBodySettings(rb);
    // Colliders already enabled below this entity move onto the new body.
    scratchColliders_.clear();
    e.getAllInChildren(scratchColliders_);
    for (Collider* c : scratchColliders_)
        if (c->physics_ == this && nearestBody(c->entity()) == &rb) rebuild(*c);
}

void Physics::collectHosted(const Rigidbody2D& rb, std::vector<uint32_t>& slots) const {
    slots.clear();
    for (b2Fixture* f = rb.body_->GetFixtureList(); f; f = f->GetNext()) {
        const uint32_t slot = proxies_[static_cast<uint32_t>(f->GetUserData().pointer)].slot;
        if (std::find(slots.begin(), slots.end(), slot) == slots.end()) slots.push_back(slot);
    }
}

void Physics::removeBody(Rigidbody2D& rb) {
    if (rb.physics_ != this) return;
    rb.velocity_ = rb.velocity();
    rb.angularVelocity_ = rb.angularVelocity();
    std::vector<uint32_t>& hosted = scratchSlots_;
    collectHosted(rb, hosted);
    for (uint32_t slot : hosted) detach(slot);
    world_.DestroyBody(rb.body_);  // its joints say goodbye
    rb.body_ = nullptr;
    rb.physics_ = nullptr;
    std::erase(bodies_, &rb);
    if (Rigidbody2D** carried = bodyOf_.find(&rb.entity()); carried && *carried == &rb) {
        bodyOf_.erase(&rb.entity());
        for (Rigidbody2D* other : bodies_)  // a second body on the same entity takes over
            if (&other->entity() == &rb.entity()) {
                bodyOf_.obtain(&rb.entity()).first = other;
                break;
            }
    }
    // Colliders that stay enabled fall back to static bodies of their own (or an ancestor's body).
    for (uint32_t slot : hosted) {
        Collider* c = slots_[slot].collider;
        if (c && c->isActiveAndEnabled() && c->entity().activeInHierarchy()) attach(slot);
    }
}

void Physics::applyBodySettings(Rigidbody2D& rb) {
    b2Body& body = *rb.body_;
    body.SetType(toB2(rb.bodyType));
    body.SetGravityScale(rb.gravityScale);
    body.SetFixedRotation(rb.freezeRotation);
    body.SetLinearDamping(rb.linearDrag);
    body.SetAngularDamping(rb.angularDrag);
    applyMass(rb);
    body.SetAwake(true);
}

void Physics::applyMass(Rigidbody2D& rb) {
    b2Body& body = *rb.body_;
    if (body.GetType() != b2_dynamicBody) return;
    body.ResetMassData();  // density 1 everywhere: mass and inertia of the shapes' areas
    b2MassData md;
    body.GetMassData(&md);
    const float mass = std::max(rb.mass, kMinMass);
    const float centerSq = b2Dot(md.center, md.center);
    if (md.mass > 0) md.I = (md.I - md.mass * centerSq) * (mass / md.mass) + mass * centerSq;
    md.mass = mass;
    body.SetMassData(&md);
}

void Physics::rebuildHosted(Rigidbody2D& rb) {
    collectHosted(rb, scratchSlots_);
    for (uint32_t slot : scratchSlots_) {
        detach(slot);
        attach(slot);
    }
}

// ---- springs ----

void Physics::addSpring(SpringJoint2D& s) {
    if (s.physics_) return;
    s.physics_ = this;
    springs_.push_back(&s);
}

void Physics::removeSpring(SpringJoint2D& s) {
    if (s.physics_ != this) return;
    if (s.joint_) world_.DestroyJoint(s.joint_);
    s.joint_ = nullptr;
    s.physics_ = nullptr;
    std::erase(springs_, &s);
}

void Physics::SayGoodbye(b2Joint* joint) {
    for (SpringJoint2D* s : springs_)
        if (s->joint_ == joint) s->joint_ = nullptr;
}

void Physics::connectSprings() {
    for (SpringJoint2D* s : springs_) {
        if (s->joint_) continue;
        Rigidbody2D* own = nearestBody(s->entity());
        if (!own) continue;
        b2Body* other = ground_;
        Vec2 otherAnchor = s->connectedAnchor;
        if (!(s->connectedBody == EntityRef{})) {
            Entity* target = s->connectedBody.get();
            if (!target) continue;  // it was destroyed: the spring went with it
            // An entity without a body holds the spring at a fixed point of its own.
            if (Rigidbody2D* rb = nearestBody(*target)) other = rb->body_;
            otherAnchor = target->transformPoint(s->connectedAnchor);
        }
        // Between two ends without mass Box2D has nothing to solve and answers NaN: a spring on a
        // kinematic body waits until one end is dynamic.
        if (own->body_->GetType() != b2_dynamicBody && other->GetType() != b2_dynamicBody) continue;
        const Vec2 ownAnchor = s->entity().transformPoint(s->anchor);
        if (s->autoConfigureDistance) s->distance = Vec2::distance(ownAnchor, otherAnchor);
        b2DistanceJointDef def;
        def.Initialize(own->body_, other, toB2(ownAnchor), toB2(otherAnchor));
        def.length = std::max(s->distance, b2_linearSlop);
        if (s->frequency > 0) {
            def.minLength = 0;  // a spring, free to stretch and squeeze
            def.maxLength = FLT_MAX;
            b2LinearStiffness(def.stiffness, def.damping, s->frequency, s->dampingRatio, own->body_, other);
        } else {
            def.minLength = def.maxLength = def.length;  // a rigid rod
        }
        s->joint_ = world_.CreateJoint(&def);
    }
}

// ---- the step ----

void Physics::syncCollider(uint32_t slot) {
    Slot& s = slots_[slot];
    const Affine now = s.collider->entity().localToWorld();
    // Out of reach, it stays where it was (or, without a place yet, shapeless until it has one).
    if (same(now, s.placed) || (!withinWorld(now) && (s.ownBody || s.proxies.empty()))) return;
    if (!s.ownBody || !sameShapeFrame(now, s.placed)) {
        s.moved = true;  // from now on on a body of its own, which moves without rebuilding
        detach(slot);
        attach(slot);
        return;
    }
    s.placed = now;
    s.ownBody->SetTransform({now.tx, now.ty}, angleOf(now));
    updateProxies(*s.ownBody);
}

void Physics::syncBody(Rigidbody2D& rb) {
    const Affine now = rb.entity().localToWorld();
    if (same(now, rb.synced_) || !withinWorld(now)) return;  // out of reach: stays where it was
    const bool reshape = !sameShapeFrame(now, rb.synced_);
    rb.synced_ = now;
    rb.body_->SetTransform({now.tx, now.ty}, angleOf(now));
    rb.body_->SetAwake(true);
    if (!rb.body_->IsEnabled()) {  // it waited out of reach, its colliders without shapes
        rb.body_->SetEnabled(true);
        for (uint32_t slot = 1; slot < slots_.size(); ++slot)
            if (slots_[slot].collider && slots_[slot].host == &rb) {
                detach(slot);
                attach(slot);
            }
    } else if (reshape) {
        rebuildHosted(rb);
    } else {
        updateProxies(*rb.body_);
    }
}

void Physics::syncTransforms() {
    // Each entity once, however many colliders it carries (a tile layer carries thousands).
    for (Watch& w : watches_) {
        w.moved = w.entity && !sameChain(*w.entity, w.chain);
        if (w.moved) readChain(*w.entity, w.chain);
    }
    for (size_t i = 1; i < slots_.size(); ++i)
        if (slots_[i].collider && slots_[i].watch && watches_[slots_[i].watch].moved) syncCollider(static_cast<uint32_t>(i));
    for (Rigidbody2D* rb : bodies_) syncBody(*rb);
}

void Physics::writeBack() {
    for (Rigidbody2D* rb : bodies_) {
        b2Body& body = *rb->body_;
        if (body.GetType() == b2_staticBody || !body.IsAwake() || !body.IsEnabled()) continue;
        Entity& e = rb->entity();
        const b2Vec2 p = body.GetPosition();
        const Vec3 old = e.position();
        e.setPosition(Vec3(p.x, p.y, old.z));
        // Turn the entity by the body's turn; a mirrored entity turns the other way round.
        float turn = body.GetAngle() - angleOf(rb->synced_);
        turn = std::remainder(turn, 2 * std::numbers::pi_v<float>);
        if (std::fabs(turn) > 1e-7f) {
            const float mirror = rb->synced_.a * rb->synced_.d - rb->synced_.b * rb->synced_.c < 0 ? -1.0f : 1.0f;
            Vec3 euler = e.eulerAngles();
            euler.z += turn * kDegrees * mirror;
            e.setEulerAngles(euler);
        }
        rb->synced_ = e.localToWorld();
        updateProxies(body);
    }
}

void Physics::beginFrame(World&) { castLines_.clear(); }

void Physics::physicsStep(World&, float dt) {
    syncTransforms();
    connectSprings();
    stepping_ = true;
    world_.Step(dt, kVelocityIterations, kPositionIterations);
    stepping_ = false;
    writeBack();
    findTriggerPairs();
    queueTriggerEvents();
    deliverEvents();
}

}  // namespace rt
