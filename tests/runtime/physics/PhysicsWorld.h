/*
 * Fixture for physics tests: a World that runs the Physics system, with helpers that create an
 * entity, put a collider on it and return a reference for the test to adjust. Tests then query
 * physics directly or call steps, which advances the world by a fixed 1/60 s at a time, so results
 * do not hang on real time.
 */
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "runtime/core/Entity.h"
#include "runtime/core/World.h"
#include "runtime/physics/BoxCollider2D.h"
#include "runtime/physics/CircleCollider2D.h"
#include "runtime/physics/EdgeCollider2D.h"
#include "runtime/physics/Physics.h"
#include "runtime/physics/PhysicsRegistration.h"
#include "runtime/physics/PolygonCollider2D.h"
#include "runtime/physics/Rigidbody2D.h"

namespace rt::test {

constexpr float kStep = 1.0f / 60.0f;

/// A world with Physics and helpers that place colliders.
class PhysicsWorld : public ::testing::Test {
protected:
    PhysicsWorld() : physics(world.addSystem(std::make_unique<Physics>())) { registerPhysicsBehaviours(); }

    Entity& place(const char* name, Vec2 at, int layer = 0) {
        Entity& e = world.create(name);
        e.setPosition(at);
        e.setLayer(layer);
        return e;
    }
    BoxCollider2D& box(const char* name, Vec2 at, Vec2 size, bool trigger = false, int layer = 0) {
        auto& c = place(name, at, layer).add<BoxCollider2D>();
        c.size = size;
        c.setTrigger(trigger);
        return c;
    }
    CircleCollider2D& circle(const char* name, Vec2 at, float radius, bool trigger = false) {
        auto& c = place(name, at).add<CircleCollider2D>();
        c.radius = radius;
        c.setTrigger(trigger);
        return c;
    }
    Rigidbody2D& body(Entity& e, RigidbodyType2D type, float gravityScale = 1) {
        auto& rb = e.add<Rigidbody2D>();
        rb.gravityScale = gravityScale;
        rb.setBodyType(type);
        return rb;
    }
    void steps(int n) {
        // Sixty steps make one second of world time.
        for (int i = 0; i < n; ++i) world.step(kStep);
    }

    // Must stay above physics: members are initialised in this order, and the reference comes from
    // world.addSystem.
    World world;
    Physics& physics;
};

}  // namespace rt::test
