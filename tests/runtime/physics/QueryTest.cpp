/*
 * Checks what the Physics queries report: rays, shape casts and overlaps against boxes, circles,
 * polygons and edges. Scenes are laid out so that distances, points and normals can be worked out
 * by hand and compared within a small tolerance. Several tests repeat a query with a short and a
 * long ray, since the two take different search paths that have to agree. Others move, relayer or
 * disable colliders and query again, with or without a step in between, to pin down when a change
 * becomes visible.
 */
#include <cmath>

#include "tests/runtime/physics/PhysicsWorld.h"

namespace rt::test {
namespace {

// A thousandth of a unit absorbs float rounding, while a hit on the wrong face would miss by far
// more.
constexpr float kEps = 1e-3f;

void expectNear(Vec2 actual, Vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, kEps) << what;
    EXPECT_NEAR(actual.y, expected.y, kEps) << what;
}

using PhysicsQuery = PhysicsWorld;

TEST_F(PhysicsQuery, RaycastAllReportsEveryHitNearestFirstWithSurfaceNormals) {
    // Placed far to near, so creation order cannot pass for distance order.
    CircleCollider2D& ball = circle("ball", {8, 0}, 0.5f);
    BoxCollider2D& far = box("far", {5, 0}, {1, 1});
    BoxCollider2D& near = box("near", {2, 0}, {1, 1});
    std::vector<RaycastHit> hits;
    for (const float length : {9.0f, 20.0f}) {  // short rays walk the grid, long ones Box2D's tree
        // The direction has length 2 on purpose: distances must still come out in world units, so
        // the length argument alone sets the reach.
        ASSERT_EQ(physics.raycastAll({0, 0}, {2, 0}, length, LayerMask::all(), hits), 3) << length;
        const Collider* order[] = {&near, &far, &ball};
        // Near surfaces: 2 - 0.5 and 5 - 0.5 for the unit boxes, 8 - 0.5 for the ball's radius.
        const float distances[] = {1.5f, 4.5f, 7.5f};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(hits[i].collider, order[i]) << i;
            EXPECT_NEAR(hits[i].distance, distances[i], kEps) << i;
            // The fraction is relative to the length asked for: 1.5 is 0.167 of a 9 unit ray but
            // 0.075 of a 20 unit one.
            EXPECT_NEAR(hits[i].fraction, distances[i] / length, kEps) << i;
            expectNear(hits[i].point, {distances[i], 0}, "point");
            expectNear(hits[i].normal, {-1, 0}, "normal");
        }
    }
    const RaycastHit first = physics.raycast({0, 0}, {1, 0}, 20);
    EXPECT_EQ(first.collider, &near);
    // Ends 0.1 short of the nearest face at 1.5.
    EXPECT_FALSE(physics.raycast({0, 0}, {1, 0}, 1.4f));
}

TEST_F(PhysicsQuery, RayNormalsOnSlopesCirclesAndEdges) {
    struct Case {
        const char* name;
        Vec2 origin, direction, point, normal;
    };
    // A 45-degree slope rising to the right: triangle (0,0) (2,0) (2,2) at x=10.
    auto& slope = place("slope", {10, 0}).add<PolygonCollider2D>();
    // The points are a plain field, so refresh has to follow the assignment for the collider to
    // take them up.
    slope.points = {{0, 0}, {2, 0}, {2, 2}};
    slope.refresh();
    circle("ball", {20, 0}, 1);
    // An L seen from the front: concave, so it is cut into triangles.
    auto& ell = place("ell", {40, 0}).add<PolygonCollider2D>();
    ell.points = {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}};
    ell.refresh();
    auto& strip = place("strip", {30, 0}).add<EdgeCollider2D>();
    // In world space the right-hand segment runs from (30, 0.5) to (31, 0). At x = 30.5 it is half
    // way down, at y = 0.25, and (0.5, 1) is perpendicular to it.
    strip.points = {{-1, 0}, {0, 0.5f}, {1, 0}};
    strip.refresh();
    const float s = std::sqrt(0.5f);
    // Expected points follow from the shapes. The circle's ray starts 3 units from the centre
    // along the diagonal and stops at radius 1, at (20 - s, s). In the L, x = 42 is 2 units along
    // the foot, whose top is at y = 1, and at y = 2 the upright's right face is at 40 + 1.
    const Case cases[] = {
        {"slope from above", {11, 5}, {0, -1}, {11, 1}, {-s, s}},
        {"circle from the upper left", {20 - 3 * s, 3 * s}, {s, -s}, {20 - s, s}, {-s, s}},
        {"concave polygon into its notch", {42, 5}, {0, -1}, {42, 1}, {0, 1}},
        {"concave polygon into its upright", {45, 2}, {-1, 0}, {41, 2}, {1, 0}},
        {"edge from above", {30.5f, 3}, {0, -1}, {30.5f, 0.25f}, Vec2{0.5f, 1}.normalized()},
        {"edge from below (two-sided)", {30.5f, -3}, {0, 1}, {30.5f, 0.25f}, -Vec2{0.5f, 1}.normalized()},
    };
    for (const Case& c : cases) {
        const RaycastHit h = physics.raycast(c.origin, c.direction, 10);
        ASSERT_TRUE(h) << c.name;
        expectNear(h.point, c.point, c.name);
        expectNear(h.normal, c.normal, c.name);
    }
}

TEST_F(PhysicsQuery, MasksTriggersAndStartingInside) {
    const int enemies = 11;
    // Along the ray the zone covers x 0.4 to 0.6, the enemy 1 to 2 and the wall 2.5 to 3.5. An
    // unmasked ray from the origin therefore meets the trigger first, then the enemy, then the
    // wall.
    BoxCollider2D& wall = box("wall", {3, 0}, {1, 4}, false, 9);
    BoxCollider2D& enemy = box("enemy", {1.5f, 0}, {1, 1}, false, enemies);
    BoxCollider2D& zone = box("zone", {0.5f, 0}, {0.2f, 4}, true);
    std::vector<RaycastHit> hits;

    EXPECT_EQ(physics.raycast({0, 0}, {1, 0}, 10, LayerMask::of(9)).collider, &wall);
    EXPECT_EQ(physics.raycast({0, 0}, {1, 0}, 10, LayerMask::of(enemies)).collider, &enemy);
    EXPECT_EQ(physics.raycast({0, 0}, {1, 0}, 10).collider, &zone);
    // Switching triggers off takes the zone out of rays and overlaps alike, so the enemy becomes
    // the nearest hit and two colliders remain.
    physics.queriesHitTriggers = false;
    EXPECT_EQ(physics.raycast({0, 0}, {1, 0}, 10).collider, &enemy);
    EXPECT_EQ(physics.raycastAll({0, 0}, {1, 0}, 10, LayerMask::all(), hits), 2);
    EXPECT_EQ(physics.overlapPoint({0.5f, 0}), nullptr);
    physics.queriesHitTriggers = true;

    // A ray from inside a collider hits it at once, facing back along the ray.
    const RaycastHit inside = physics.raycast({3, 0}, {1, 0}, 5, LayerMask::of(9));
    EXPECT_EQ(inside.collider, &wall);
    EXPECT_EQ(inside.distance, 0);
    expectNear(inside.normal, {-1, 0}, "inside normal");
    // The ray starts at the wall's centre and the mask admits nothing else in this scene, so
    // leaving out the collider around the origin leaves no hit.
    physics.queriesStartInColliders = false;
    EXPECT_FALSE(physics.raycast({3, 0}, {1, 0}, 5, LayerMask::of(9)));
}

TEST_F(PhysicsQuery, AnEntityMovedToAnotherLayerIsFoundOnItsNewLayerOnly) {
    const int before = 9, after = 4;
    BoxCollider2D& crate = box("crate", {2, 0}, {1, 1}, false, before);
    std::vector<Collider*> found;
    std::vector<RaycastHit> hits;
    // Every kind of query, on one layer's mask; each finds the crate or nothing.
    const auto finds = [&](int layer) {
        const LayerMask mask = LayerMask::of(layer);
        // The rays of 5 and 50 units cover both search paths, grid and tree, so a layer change
        // that reached just one of them would leave a mixed row of results.
        return std::vector<bool>{physics.raycast({0, 0}, {1, 0}, 5, mask).collider == &crate,
                                 physics.raycast({0, 0}, {1, 0}, 50, mask).collider == &crate,
                                 physics.overlapPoint({2, 0}, mask) == &crate,
                                 physics.overlapCircleAll({2, 0}, 0.2f, mask, found) == 1,
                                 physics.boxcastAll({0, 0}, {0.5f, 0.5f}, 0, {1, 0}, 5, mask, hits) == 1};
    };
    // One entry for each query in finds. A query added there needs a larger count here, or the
    // vectors differ in length and the comparison fails.
    const std::vector<bool> all(5, true), none(5, false);
    EXPECT_EQ(finds(before), all);
    EXPECT_EQ(finds(after), none);
    crate.entity().setLayer(after);  // between steps, as the game does it: the next query sees it
    EXPECT_EQ(finds(before), none);
    EXPECT_EQ(finds(after), all);
}

TEST_F(PhysicsQuery, ShapeCastsStopWhereTheShapesTouch) {
    BoxCollider2D& floor = box("floor", {0, 0}, {20, 1});  // top at y = 0.5
    box("post", {4, 2}, {1, 3});                          // left face at x = 3.5
    struct Case {
        const char* name;
        // Filled while the table is built, so floor and post must exist before it.
        RaycastHit hit;
        float distance;
        Vec2 normal;
    };
    // A unit box turned by 45 degrees reaches sqrt(0.5), about 0.707, below its centre instead of
    // 0.5. From y = 3 down to the floor's top at 0.5 it travels 2.5 - 0.707 = 1.793, the upright
    // box 2.5 - 0.5 = 2.
    const float halfDiagonal = std::sqrt(0.5f);
    const Case cases[] = {
        {"box down", physics.boxcast({0, 3}, {1, 1}, 0, {0, -1}, 5), 2, {0, 1}},
        {"turned box down", physics.boxcast({0, 3}, {1, 1}, 45, {0, -1}, 5), 2.5f - halfDiagonal, {0, 1}},
        {"circle down", physics.circlecast({0, 3}, 0.5f, {0, -1}, 5), 2, {0, 1}},
        {"box right", physics.boxcast({0, 2}, {1, 1}, 0, {1, 0}, 5), 3, {-1, 0}},
        {"circle right", physics.circlecast({0, 2}, 0.5f, {1, 0}, 5), 3, {-1, 0}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.hit) << c.name;
        EXPECT_NEAR(c.hit.distance, c.distance, kEps) << c.name;
        expectNear(c.hit.normal, c.normal, c.name);
    }
    EXPECT_NEAR(cases[0].hit.point.y, 0.5f, kEps);
    EXPECT_EQ(cases[0].hit.collider, &floor);
    // The box needs 2 units to touch the floor, so a reach of 1.9 finds nothing.
    EXPECT_FALSE(physics.boxcast({0, 3}, {1, 1}, 0, {0, -1}, 1.9f));

    // Zero travel is an overlap at that spot; casts from inside report distance 0.
    EXPECT_FALSE(physics.circlecast({0, 3}, 0.5f, {0, -1}, 0));
    // The circle's lowest point is at y = 0.4, already 0.1 inside the floor.
    const RaycastHit resting = physics.circlecast({0, 0.9f}, 0.5f, {0, -1}, 0);
    EXPECT_EQ(resting.collider, &floor);
    EXPECT_EQ(resting.distance, 0);

    std::vector<RaycastHit> hits;
    // At y = 2 the box covers 1.5 to 2.5, clear of the floor's top, so it meets the post alone.
    // The next cast falls at x = 0, well left of the post, and meets the floor alone.
    ASSERT_EQ(physics.boxcastAll({-2, 2}, {1, 1}, 0, {1, 0}, 10, LayerMask::all(), hits), 1);
    ASSERT_EQ(physics.boxcastAll({0, 2}, {1, 1}, 0, {0, -1}, 10, LayerMask::all(), hits), 1);
    // The cast does not stop at its first hit. It touches the post's top at y = 3.5 after 5 - 0.5
    // - 3.5 = 1 unit, and goes on to the floor beneath.
    ASSERT_EQ(physics.circlecastAll({4, 5}, 0.5f, {0, -1}, 10, LayerMask::all(), hits), 2);
    EXPECT_NE(hits[0].collider, &floor);  // the post's top comes first
    EXPECT_NEAR(hits[0].distance, 1, kEps);
    EXPECT_EQ(hits[1].collider, &floor);
}

TEST_F(PhysicsQuery, OverlapsOfPointCircleAndBox) {
    BoxCollider2D& a = box("a", {0, 0}, {2, 2});
    CircleCollider2D& b = circle("b", {3, 0}, 1);
    box("c", {10, 0}, {1, 1}, false, 4);
    BoxCollider2D& pit = box("pit", {0, -50}, {1000, 2});  // too big for grid cells: on the list of large ones
    std::vector<Collider*> found;
    EXPECT_EQ(physics.overlapPoint({-400, -49.5f}), &pit);
    // The pit's top is at y = -49, so a 60 unit ray from y = 0 reaches it, and so does the 15 unit
    // ray from y = -40 after 9.
    EXPECT_EQ(physics.raycast({300, 0}, {0, -1}, 60).collider, &pit);
    EXPECT_EQ(physics.raycast({300, -40}, {0, -1}, 15).collider, &pit);
    EXPECT_EQ(physics.overlapPoint({0.9f, 0.9f}), &a);
    // The offset from b's centre is (-0.7, 0.8), a distance of about 1.06 against a radius of 1.
    EXPECT_EQ(physics.overlapPoint({2.3f, 0.8f}), nullptr);  // inside b's box, outside the circle
    // a ends at x = 1 and b begins at x = 2, so a probe centred at 1.5 is 0.5 from both: a radius
    // of 0.6 touches the two, 0.4 neither.
    EXPECT_EQ(physics.overlapCircleAll({1.5f, 0}, 0.6f, LayerMask::all(), found), 2);
    EXPECT_EQ(physics.overlapCircle({1.5f, 0}, 0.4f), nullptr);
    EXPECT_EQ(physics.overlapBoxAll({1.5f, 0}, {1.2f, 0.2f}, 0, LayerMask::all(), found), 2);
    // Turned by 45 degrees the box reaches 0.354 down from y = 1.6, to about 1.25, and stays above
    // a's top at 1.
    EXPECT_EQ(physics.overlapBox({1.5f, 1.6f}, {0.5f, 0.5f}, 45), nullptr);
    // The box covers a, b and c; the mask leaves c.
    EXPECT_EQ(physics.overlapBoxAll({5, 0}, {20, 20}, 0, LayerMask::of(4), found), 1);
    EXPECT_EQ(physics.overlapCircle({3, 0}, 0.1f), &b);
}

TEST_F(PhysicsQuery, CollidersFollowTheirEntitiesTransform) {
    BoxCollider2D& door = box("door", {0, 0}, {1, 1});
    Entity& parent = place("platform", {0, 0});
    auto& child = world.create("part", &parent).add<BoxCollider2D>();
    door.entity().setPosition(Vec2{5, 0});
    EXPECT_EQ(physics.overlapPoint({5, 0}), nullptr);  // not synced yet
    // Applies moved transforms to the colliders at once, without running a step.
    physics.syncTransforms();
    EXPECT_EQ(physics.overlapPoint({5, 0}), &door);
    EXPECT_EQ(physics.overlapPoint({0, 0}), &child);

    // Moved through its parent, turned and scaled: the next step places it.
    parent.setPosition(Vec2{0, 10});
    parent.setLocalEulerAngles({0, 0, 45});
    parent.setLocalScale({4, 1, 1});
    steps(1);
    // This point is 1.84 from the centre along the box's turned length. It is inside only because
    // the parent's scale stretches the half length to 2.
    EXPECT_EQ(physics.overlapPoint({1.3f, 11.3f}), &child);
    EXPECT_EQ(physics.overlapPoint({0, 0}), nullptr);
    const Bounds2D b = child.bounds();
    EXPECT_NEAR(b.center().y, 10, kEps);
    // A 4 x 1 box turned by 45 degrees spans (4 + 1) * cos 45, about 3.54, along x.
    EXPECT_NEAR(b.size().x, 2.5f * std::sqrt(2.0f), kEps);

    // Disabling needs no step or sync: the very next query misses the collider.
    child.setEnabled(false);
    EXPECT_EQ(physics.overlapPoint({0, 10}), nullptr);
}

// A trigger without a body moved by the game, far and back (fresh grid cells, emptied cells reused):
// every query finds it where it is now and nowhere else, rays of both lengths included.
TEST_F(PhysicsQuery, MovedTriggersAreFoundWhereTheyAreNow) {
    CircleCollider2D& shot = circle("shot", {0, 0}, 0.25f, true);
    BoxCollider2D& post = box("post", {0, 3}, {1, 1});
    steps(1);
    Vec2 was{0, 0};
    // At (0, 3.6) the circle overlaps the post, while the point and the rays pass just above the
    // post's top at 3.5, so the shot is still the expected hit.
    for (const Vec2 to : {Vec2{6, 0}, Vec2{60, 0}, Vec2{-35, 0}, Vec2{0, 3.6f}, Vec2{0, 0}}) {
        SCOPED_TRACE(testing::Message() << "at " << to.x << ", " << to.y);
        shot.entity().setPosition(to);
        steps(1);
        EXPECT_EQ(physics.overlapPoint(to), &shot);
        EXPECT_NE(physics.overlapPoint(was), &shot) << "still found where it was";
        for (const float length : {5.0f, 100.0f}) {  // the grid's walk and Box2D's tree
            // Starts half a length to the left, so the shot sits in the middle of the ray.
            const RaycastHit hit = physics.raycast(to - Vec2{length / 2, 0}, {1, 0}, length);
            EXPECT_EQ(hit.collider, &shot) << length;
        }
        was = to;
    }
    // Inside the post and below the lowest spot the shot covered, 3.6 - 0.25 = 3.35.
    EXPECT_EQ(physics.overlapPoint({0, 2.8f}), &post) << "the cell the trigger left keeps its collider";
}

// Casts from update, so that the ray falls within a step and belongs to that frame's debug lines;
// the flag lets a test take frames with and without it.
struct Caster final : Behaviour {
    bool cast = false;
    void update() override {
        if (cast) world().system<Physics>()->raycast({-5, 0}, {1, 0}, 10);
    }
};

TEST_F(PhysicsQuery, DebugDrawingOutlinesCollidersAndThisFramesCasts) {
    box("a", {0, 0}, {1, 1});
    circle("b", {3, 0}, 0.5f);
    Caster& caster = world.create("caster").add<Caster>();
    physics.setDebugDraw(true);
    steps(1);
    const size_t outlines = physics.debugLines().size();
    // A box is drawn as 4 lines and a circle as 16.
    EXPECT_EQ(outlines, 4u + 16u);
    caster.cast = true;
    steps(1);
    // The ray adds one line, placed after the outlines.
    ASSERT_EQ(physics.debugLines().size(), outlines + 1);
    EXPECT_EQ(physics.debugLines().back().from, (Vec2{-5, 0}));
    caster.cast = false;
    steps(1);
    // Lines of casts are dropped with the next frame; otherwise the count would grow with each
    // step.
    EXPECT_EQ(physics.debugLines().size(), outlines);
    physics.setDebugDraw(false);
    steps(1);
    EXPECT_TRUE(physics.debugLines().empty());
}

}  // namespace
}  // namespace rt::test
