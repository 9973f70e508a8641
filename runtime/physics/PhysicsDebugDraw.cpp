// The debug drawing of Physics: collider outlines and this frame's casts as coloured lines.
#include <cmath>
#include <numbers>

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>

#include "runtime/physics/Collider.h"
#include "runtime/physics/Physics.h"

namespace rt {
namespace {

constexpr int kCircleSegments = 16;
constexpr Color kStatic{0.3f, 0.9f, 0.3f, 1};
constexpr Color kTrigger{1.0f, 0.85f, 0.2f, 1};
constexpr Color kDynamic{0.35f, 0.6f, 1.0f, 1};
constexpr Color kKinematic{0.3f, 0.9f, 0.9f, 1};
constexpr Color kAsleep{0.5f, 0.5f, 0.5f, 1};
constexpr Color kCastMiss{0.9f, 0.9f, 0.9f, 1};
constexpr Color kCastHit{1.0f, 0.25f, 0.25f, 1};

// Box2D works in b2Vec2 and the line lists in Vec2, so each point passes through here after it has
// been moved to world space.
Vec2 toVec(b2Vec2 v) { return {v.x, v.y}; }

// The order of the tests decides the colour: a sensor is yellow on a body of any type, and a
// static body stays green because its type is tested before its sleep state. A kinematic body
// shows its own colour only while awake.
Color colorOf(const b2Fixture& f) {
    const b2Body& body = *f.GetBody();
    if (f.IsSensor()) return kTrigger;
    if (body.GetType() == b2_staticBody) return kStatic;
    if (!body.IsAwake()) return kAsleep;
    return body.GetType() == b2_kinematicBody ? kKinematic : kDynamic;
}

}  // namespace

// Switching off empties both lists at once, since draw returns early from then on and would leave
// the old lines in place.
void Physics::setDebugDraw(bool on) {
    debugDraw_ = on;
    if (!on) {
        debugLines_.clear();
        castLines_.clear();
    }
}

// Rebuilds debugLines_ from nothing on each call, with the casts after the colliders. The cast
// lines are copied, and castLines_ itself is not emptied here.
void Physics::draw(World&) {
    if (!debugDraw_) return;
    debugLines_.clear();
    drawColliders();
    debugLines_.insert(debugLines_.end(), castLines_.begin(), castLines_.end());
}

void Physics::drawColliders() {
    // An entry of proxies_ may have a null fixture; it has no shape to draw and is passed over.
    for (const Proxy& p : proxies_)
        if (p.fixture)
            drawShape(*p.fixture->GetShape(), p.fixture->GetBody()->GetTransform(), colorOf(*p.fixture), debugLines_);
}

void Physics::drawShape(const b2Shape& shape, const b2Transform& xf, Color color, std::vector<DebugLine>& out) const {
    switch (shape.GetType()) {
        case b2Shape::e_polygon: {
            const auto& poly = static_cast<const b2PolygonShape&>(shape);
            // The modulo closes the outline: with 4 vertices, the last line runs from vertex 3
            // back to vertex 0.
            for (int i = 0; i < poly.m_count; ++i)
                out.push_back({toVec(b2Mul(xf, poly.m_vertices[i])),
                               toVec(b2Mul(xf, poly.m_vertices[(i + 1) % poly.m_count])), color});
            break;
        }
        case b2Shape::e_circle: {
            const auto& circle = static_cast<const b2CircleShape&>(shape);
            const b2Vec2 c = b2Mul(xf, circle.m_p);
            // One step is 2π/16, about 0.393 radians or 22.5 degrees.
            constexpr float step = 2 * std::numbers::pi_v<float> / kCircleSegments;
            for (int i = 0; i < kCircleSegments; ++i) {
                const float a0 = step * static_cast<float>(i), a1 = a0 + step;
                out.push_back({toVec(c) + Vec2{std::cos(a0), std::sin(a0)} * circle.m_radius,
                               toVec(c) + Vec2{std::cos(a1), std::sin(a1)} * circle.m_radius, color});
            }
            break;
        }
        case b2Shape::e_edge: {
            const auto& edge = static_cast<const b2EdgeShape&>(shape);
            out.push_back({toVec(b2Mul(xf, edge.m_vertex1)), toVec(b2Mul(xf, edge.m_vertex2)), color});
            break;
        }
        // Other shape types, such as chains, add no lines.
        default: break;
    }
}

// Serves rays, shape casts and overlaps alike. A ray passes no shape and gets just its line; an
// overlap passes zero travel and gets its shape once; a shape cast gets its outline at both ends.
// The lines cover the full travel even on a hit, which changes only the colour.
void Physics::drawCast(const b2Shape* shape, const b2Transform& at, Vec2 travel, bool hit) {
    const Color color = hit ? kCastHit : kCastMiss;
    const Vec2 from = toVec(at.p);
    castLines_.push_back({from, from + travel, color});
    if (!shape) return;
    drawShape(*shape, at, color, castLines_);
    if (travel == Vec2{}) return;
    b2Transform end = at;
    end.p += b2Vec2(travel.x, travel.y);
    drawShape(*shape, end, color, castLines_);
}

}  // namespace rt
