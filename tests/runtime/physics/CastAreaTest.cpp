#include <vector>

#include "bench/support/AllocationCounter.h"
#include "runtime/physics/CastArea.h"
#include "tests/runtime/physics/PhysicsWorld.h"

namespace rt::test {
namespace {

using CastAreaTest = PhysicsWorld;

// Rays cast inside a gathered area, or leaving it, report exactly what Physics reports for the
// same mask, without the ignored entity: same colliders, order, points, normals and distances.
TEST_F(CastAreaTest, ReportsWhatPhysicsReports) {
    box("floor", {0, -0.5f}, {6, 1});
    box("wall", {1.5f, 1}, {1, 2});
    box("other layer", {-1, 1}, {0.5f, 0.5f}, false, 3);
    box("trigger", {-1.5f, 0.3f}, {0.6f, 0.6f}, true);
    auto& slope = place("slope", {-3, 0}).add<PolygonCollider2D>();
    slope.points = {{0, 0}, {1, 0}, {0, 1}};
    slope.refresh();
    circle("ball", {0.5f, 2.5f}, 0.3f);
    BoxCollider2D& self = box("self", {0, 0.5f}, {0.6f, 1});
    steps(1);

    const LayerMask mask{~LayerMask::of(3).bits};
    CastArea area;
    area.gather(physics, {{-2, -0.2f}, {2, 2}}, mask, &self.entity());
    std::vector<RaycastHit> got, expected;
    int compared = 0;
    for (float x = -2.4f; x <= 2.4f; x += 0.3f)
        for (float y = -0.4f; y <= 2.4f; y += 0.35f)
            for (const Vec2 direction : {Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, -1}, Vec2{0, 1}, Vec2{0.6f, -0.8f}})
                for (const float length : {0.1f, 0.6f, 3.0f}) {
                    area.raycastAll({x, y}, direction, length, got);
                    physics.raycastAll({x, y}, direction, length, mask, expected);
                    std::erase_if(expected, [&](const RaycastHit& h) { return &h.collider->entity() == &self.entity(); });
                    ASSERT_EQ(got.size(), expected.size()) << x << "," << y << " " << direction.x << "," << direction.y;
                    for (size_t i = 0; i < got.size(); ++i) {
                        EXPECT_EQ(got[i].collider, expected[i].collider);
                        EXPECT_EQ(got[i].distance, expected[i].distance);
                        EXPECT_EQ(got[i].point, expected[i].point);
                        EXPECT_EQ(got[i].normal, expected[i].normal);
                    }
                    compared += static_cast<int>(got.size());
                }
    EXPECT_GT(compared, 100);  // the rays met the scene, or the comparison proves nothing

    area.clear();
    EXPECT_EQ(area.raycastAll({0, 3}, {0, -1}, 5, got), 0);
}

// A mover's casts in play allocate nothing: its area holds a crowd of neighbours, a query buffer
// takes room at its first use rather than one hit at a time, and a body entering a cell full of
// tiles finds room there.
TEST_F(CastAreaTest, MovesAmongManyCollidersAllocateNothing) {
    for (int i = 0; i < 8; ++i) box("tile", {0.1f + 0.2f * static_cast<float>(i), 0.5f}, {0.1f, 0.1f});  // one grid cell
    for (int i = 0; i < 12; ++i) box("stair", {-8 + 0.4f * static_cast<float>(i), -1}, {0.3f, 0.3f});
    Entity& crate = box("crate", {-4, 0.5f}, {0.2f, 0.2f}).entity();
    body(crate, RigidbodyType2D::Kinematic);
    CastArea area;
    std::vector<RaycastHit> hits;
    steps(1);
    physics.raycastAll({-9, -1}, {1, 0}, 1, LayerMask::all(), hits);  // the buffer's first use: one hit

    const long before = allocationCountOnThisThread();
    area.gather(physics, {{-9, -2}, {9, 2}}, LayerMask::all(), nullptr);
    EXPECT_EQ(area.raycastAll({-9, -1}, {1, 0}, 18, hits), 12);
    EXPECT_EQ(physics.raycastAll({-9, -1}, {1, 0}, 18, LayerMask::all(), hits), 12);
    crate.setPosition(Vec2{0.9f, 0.5f});
    steps(1);
    EXPECT_EQ(allocationCountOnThisThread() - before, 0);
}

}  // namespace
}  // namespace rt::test
