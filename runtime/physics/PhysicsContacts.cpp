// Trigger and collision notifications of Physics.
#include <algorithm>

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_distance.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>

#include "runtime/core/Entity.h"
#include "runtime/physics/Collider.h"
#include "runtime/physics/Physics.h"
#include "runtime/physics/Rigidbody2D.h"

namespace rt {
namespace {
constexpr float kTouching = 1e-5f;  // world units; shapes closer than this overlap

Vec2 toVec(b2Vec2 v) { return {v.x, v.y}; }

// An unturned box (tiles, zones, most characters) is its own bounding box.
bool fillsItsBox(const b2Fixture& f) {
    const b2Shape& s = *f.GetShape();
    if (s.GetType() != b2Shape::e_polygon || f.GetBody()->GetTransform().q.s != 0) return false;
    const auto& polygon = static_cast<const b2PolygonShape&>(s);
    if (polygon.m_count != 4) return false;
    for (int i = 0; i < 4; ++i) {
        const b2Vec2 edge = polygon.m_vertices[(i + 1) % 4] - polygon.m_vertices[i];
        if (edge.x != 0 && edge.y != 0) return false;
    }
    return true;
}

}  // namespace

float Physics::trueRadius(const b2Shape& s) { return s.GetType() == b2Shape::e_circle ? s.m_radius : 0.0f; }

bool Physics::shapesOverlap(const b2Shape& a, const b2Transform& xa, const b2Shape& b, const b2Transform& xb) {
    b2DistanceInput in;
    in.proxyA.Set(&a, 0);
    in.proxyB.Set(&b, 0);
    in.transformA = xa;
    in.transformB = xb;
    in.useRadii = false;
    b2SimplexCache cache;
    cache.count = 0;
    b2DistanceOutput out;
    b2Distance(&out, &cache, &in);
    return out.distance - trueRadius(a) - trueRadius(b) < kTouching;
}

void Physics::findTriggerPairs() {
    // Every pair has a trigger on one side and a rigid body on one side: search around whichever
    // of the two sets is smaller (no triggers in the level, no search).
    pairs_.clear();
    auto search = [&](uint32_t id) {
        const Proxy& p = proxies_[id];
        const Slot& own = slots_[p.slot];
        const b2Body* body = p.fixture->GetBody();
        // The layers this one meets; a solid one meets triggers only.
        ColliderGrid::Filter filter = queryFilter(matrix_.mask(own.collider->entity().layer()));
        filter.kinds = p.trigger ? ColliderGrid::solid | ColliderGrid::trigger : ColliderGrid::trigger;
        const bool ownFillsBox = fillsItsBox(*p.fixture);
        grid_.queryBox(p.box, filter, [&](uint32_t otherId) {
            const Proxy& q = proxies_[otherId];
            if (q.fixture->GetBody() == body || !b2TestOverlap(p.box, q.box)) return;
            const Slot& other = slots_[q.slot];
            if (!own.host && !other.host) return;
            // Two shapes that fill their boxes overlap once the boxes do.
            if (!(ownFillsBox && fillsItsBox(*q.fixture)) &&
                !shapesOverlap(*p.fixture->GetShape(), body->GetTransform(), *q.fixture->GetShape(),
                               q.fixture->GetBody()->GetTransform()))
                return;
            const uint32_t lo = std::min(p.slot, q.slot), hi = std::max(p.slot, q.slot);
            pairs_.push_back({handle(lo), handle(hi)});
        });
    };
    if (triggerProxies_.size() <= bodies_.size()) {
        for (uint32_t id : triggerProxies_) search(id);
    } else {
        for (Rigidbody2D* rb : bodies_)
            for (b2Fixture* f = rb->body_->GetFixtureList(); f; f = f->GetNext())
                search(static_cast<uint32_t>(f->GetUserData().pointer));
    }
    std::sort(pairs_.begin(), pairs_.end(), [](const TriggerPair& x, const TriggerPair& y) { return x.key() < y.key(); });
    pairs_.erase(std::unique(pairs_.begin(), pairs_.end(),
                             [](const TriggerPair& x, const TriggerPair& y) { return x.key() == y.key(); }),
                 pairs_.end());
}

void Physics::queueTriggerEvents() {
    // Both lists are sorted by key: one merge finds the pairs that began, go on and ended.
    size_t i = 0, j = 0;
    auto same = [](const TriggerPair& x, const TriggerPair& y) { return x.a == y.a && x.b == y.b; };
    while (i < pairs_.size() || j < previousPairs_.size()) {
        if (j == previousPairs_.size() || (i < pairs_.size() && pairs_[i].key() < previousPairs_[j].key())) {
            events_.push_back({Kind::TriggerEnter, pairs_[i].a, pairs_[i].b, {}});
            ++i;
        } else if (i == pairs_.size() || previousPairs_[j].key() < pairs_[i].key()) {
            const TriggerPair& gone = previousPairs_[j++];
            if (valid(gone.a) && valid(gone.b)) events_.push_back({Kind::TriggerExit, gone.a, gone.b, {}});
        } else {
            // Same slots: the same colliders only when neither slot was reused in between.
            const Kind kind = same(pairs_[i], previousPairs_[j]) ? Kind::TriggerStay : Kind::TriggerEnter;
            events_.push_back({kind, pairs_[i].a, pairs_[i].b, {}});
            ++i;
            ++j;
        }
    }
    std::swap(pairs_, previousPairs_);
}

bool Physics::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    // Triggers are found by findTriggerPairs; Box2D only solves solid pairs the layer matrix allows.
    if (a->IsSensor() || b->IsSensor()) return false;
    const Collider& ca = colliderOf(proxies_[static_cast<uint32_t>(a->GetUserData().pointer)]);
    const Collider& cb = colliderOf(proxies_[static_cast<uint32_t>(b->GetUserData().pointer)]);
    return matrix_.collides(ca.entity().layer(), cb.entity().layer());
}

void Physics::BeginContact(b2Contact* contact) {
    if (stepping_ && contact->IsTouching()) queueCollision(*contact, true);
}

void Physics::EndContact(b2Contact* contact) {
    if (stepping_) queueCollision(*contact, false);
}

void Physics::queueCollision(b2Contact& contact, bool enter) {
    b2Fixture* fa = contact.GetFixtureA();
    b2Fixture* fb = contact.GetFixtureB();
    const uint32_t sa = proxies_[static_cast<uint32_t>(fa->GetUserData().pointer)].slot;
    const uint32_t sb = proxies_[static_cast<uint32_t>(fb->GetUserData().pointer)].slot;
    Event e{enter ? Kind::CollisionEnter : Kind::CollisionExit, handle(sa), handle(sb), {}};
    Collision& c = e.contact;
    if (enter) {
        b2WorldManifold wm;
        contact.GetWorldManifold(&wm);
        c.pointCount = contact.GetManifold()->pointCount;
        for (int k = 0; k < c.pointCount; ++k) c.points[static_cast<size_t>(k)] = toVec(wm.points[k]);
        c.normal = -toVec(wm.normal);  // Box2D's points from A to B; a's view is from B toward a
        const b2Vec2 at = c.pointCount ? wm.points[0] : fa->GetBody()->GetWorldCenter();
        c.relativeVelocity = toVec(fb->GetBody()->GetLinearVelocityFromWorldPoint(at) -
                                   fa->GetBody()->GetLinearVelocityFromWorldPoint(at));
    }
    events_.push_back(e);
}

template <class F> void Physics::deliver(Handle self, Handle other, Behaviour::Contact contact, F&& call) {
    // To the collider's entity, then to its rigid body's entity when that is another one. An event
    // with an entity already destroyed is dropped; any call may destroy or deactivate either side,
    // so both colliders are checked again before every call.
    auto registered = [&] { return valid(self) && valid(other); };
    if (!registered() || slots_[self.slot].collider->entity().destroyed() ||
        slots_[other.slot].collider->entity().destroyed())
        return;
    for (int pass = 0; pass < 2; ++pass) {
        if (!registered()) return;
        Collider& own = *slots_[self.slot].collider;
        Entity* target = &own.entity();
        if (pass == 1) {
            Rigidbody2D* rb = slots_[self.slot].host;
            if (!rb || &rb->entity() == target) return;
            target = &rb->entity();
        }
        for (size_t i = 0; i < target->behaviours().size(); ++i) {
            Behaviour& b = *target->behaviours()[i];
            if (!b.hears(contact)) continue;  // most behaviours have no contact callbacks at all
            if (!registered() || target->destroyed() || !target->activeInHierarchy()) break;
            if (b.isActiveAndEnabled()) call(b, *slots_[other.slot].collider, *slots_[self.slot].collider);
        }
    }
}

void Physics::deliverEvents() {
    // Handlers may start more physics work; events they cause wait for the next step.
    std::vector<Event> events;
    events.swap(events_);
    for (const Event& e : events) {
        switch (e.kind) {
            case Kind::TriggerEnter:
            case Kind::TriggerStay:
            case Kind::TriggerExit: {
                auto call = [kind = e.kind](Behaviour& b, Collider& other, Collider&) {
                    if (kind == Kind::TriggerEnter) b.onTriggerEnter(other);
                    else if (kind == Kind::TriggerStay) b.onTriggerStay(other);
                    else b.onTriggerExit(other);
                };
                deliver(e.a, e.b, e.kind, call);
                deliver(e.b, e.a, e.kind, call);
                break;
            }
            case Kind::CollisionEnter:
            case Kind::CollisionExit: {
                const bool enter = e.kind == Kind::CollisionEnter;
                auto send = [enter](Behaviour& b, const Collision& c) {
                    if (enter) b.onCollisionEnter(c);
                    else b.onCollisionExit(c);
                };
                deliver(e.a, e.b, e.kind, [&](Behaviour& b, Collider& other, Collider& own) {
                    Collision c = e.contact;
                    c.collider = &other;
                    c.ownCollider = &own;
                    send(b, c);
                });
                deliver(e.b, e.a, e.kind, [&](Behaviour& b, Collider& other, Collider& own) {
                    Collision c = e.contact;
                    c.collider = &other;
                    c.ownCollider = &own;
                    c.normal = -c.normal;
                    c.relativeVelocity = -c.relativeVelocity;
                    send(b, c);
                });
                break;
            }
        }
    }
    events.clear();
    if (events_.empty()) events_.swap(events);  // keep the capacity: no allocation per step
}

}  // namespace rt
