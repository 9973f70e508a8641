#include <vector>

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

}  // namespace
}  // namespace rt::test
