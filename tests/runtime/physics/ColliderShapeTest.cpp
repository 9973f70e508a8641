// Shapes and queries Box2D cannot take are refused with a warning instead of aborting the program.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

#include "runtime/core/Log.h"
#include "runtime/data/Assets.h"
#include "runtime/data/Instantiate.h"
#include "runtime/data/LayerFile.h"
#include "runtime/data/Template.h"
#include "runtime/data/TiledMapConverter.h"
#include "tests/runtime/physics/PhysicsWorld.h"

namespace rt::test {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
const float kNaN = std::nanf("");
const float kHuge = static_cast<float>(1e39);  // beyond float: infinite

class ColliderShape : public PhysicsWorld {
protected:
    /// Warnings that name `entity`.
    int warningsAbout(const std::string& entity) const {
        int n = 0;
        for (const LogLine& line : log.lines())
            if (line.level == LogLevel::Warning && line.message.find('"' + entity + '"') != std::string::npos) ++n;
        return n;
    }
    /// Whether anything solid lies on the segment across the origin's neighbourhood.
    bool anythingNear(Vec2 at) {
        std::vector<Collider*> found;
        return physics.overlapBoxAll(at, {4, 4}, 0, LayerMask::all(), found) > 0 ||
               physics.raycast(at + Vec2{-3, 0.2f}, {1, 0}, 6);
    }

    void clear() {
        world.forEachEntity([&](Entity& e) { world.destroy(e); });
        steps(1);
    }

    LogCapture log;
};

// Thin, tiny, infinite, NaN and beyond-float sizes, points and radii: each collider is skipped
// with one warning naming its entity, steps go on, and nothing is left for queries to hit.
TEST_F(ColliderShape, ShapesBox2DCannotTakeAreSkippedWithOneWarning) {
    for (const float v : {0.001f, 1e-4f, kInf, kNaN, kHuge}) {
        SCOPED_TRACE(v);
        log.clear();
        box("box wide", {0, 0}, {v, 1.4f});
        box("box high", {10, 0}, {1, v});
        auto& poly = place("polygon", {20, 0}).add<PolygonCollider2D>();
        poly.points = {{0, 0}, {v, 0}, {v, 1}};
        poly.refresh();
        auto& edge = place("edge", {30, 0}).add<EdgeCollider2D>();
        edge.points = {{0, 0}, {v, 0}};
        edge.refresh();
        steps(2);
        for (const char* name : {"box wide", "box high", "polygon", "edge"}) EXPECT_EQ(warningsAbout(name), 1) << name;
        for (const float x : {0.0f, 10.0f, 20.0f, 30.0f}) EXPECT_FALSE(anythingNear({x, 0})) << x;
        clear();
    }
    for (const float radius : {kInf, kNaN, kHuge}) {
        log.clear();
        circle("ball", {0, 0}, radius);
        steps(1);
        EXPECT_EQ(warningsAbout("ball"), 1) << radius;
        EXPECT_FALSE(anythingNear({0, 0})) << radius;
        clear();
    }
}

// An entity turned or moved out of reach keeps its colliders and bodies out of Box2D, and gets
// them back once the game puts it somewhere sensible.
TEST_F(ColliderShape, AnEntityOutOfReachWaitsUntilItIsPlacedAgain) {
    BoxCollider2D& turned = box("turned", {0, 0}, {1, 1});
    turned.entity().setEulerAngles({0, 0, static_cast<float>(1e300)});
    BoxCollider2D& far = box("far", {0, 0}, {1, 1});
    far.offset = {static_cast<float>(1e300), 0};
    far.refresh();
    Entity& falling = place("falling", {0, kNaN});
    body(falling, RigidbodyType2D::Dynamic);
    falling.add<BoxCollider2D>();
    steps(3);
    EXPECT_GE(warningsAbout("turned"), 1);
    EXPECT_EQ(warningsAbout("far"), 1);
    EXPECT_GE(warningsAbout("falling"), 1);
    EXPECT_FALSE(anythingNear({0, 0}));

    turned.entity().setEulerAngles({0, 0, 0});
    falling.setPosition(Vec2{5, 0});
    steps(1);
    EXPECT_EQ(physics.raycast({-3, 0.2f}, {1, 0}, 6).collider, &turned);
    EXPECT_TRUE(physics.raycast({2, 0.2f}, {1, 0}, 6));
    EXPECT_LT(falling.position().y, 0);  // simulated again: it falls
}

// Maps and templates reach the same checks: a dead zone dragged 0.01 px wide, a map whose pixels
// per unit make everything infinite, a template box of [0.001, 1.4].
TEST_F(ColliderShape, MapsAndTemplatesWithUnusableCollidersLoadWithWarnings) {
    std::string error;
    ASSERT_TRUE(loadLayerFile(std::string(PLATFORMER_ASSETS_DIR) + "/layers.json", error)) << error;
    const std::string previousRoot = Assets::root();
    Assets::setRoot(PLATFORMER_ASSETS_DIR);
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "collider_shape_test.tmj";
    auto mapWith = [&](double pixelsPerUnit) {
        const Json deadZone = {{"id", 1}, {"name", "Careless Drag"}, {"type", "Level/DeadZone"},
                               {"x", 64}, {"y", 0}, {"width", 0.01}, {"height", 96}};
        const Json map = {{"type", "map"}, {"orientation", "orthogonal"}, {"infinite", false}, {"width", 8},
                          {"height", 4}, {"tilewidth", 32}, {"tileheight", 32}, {"tilesets", Json::array()},
                          {"layers", {{{"type", "objectgroup"}, {"name", "Objects"}, {"objects", {deadZone}},
                                       {"visible", true}, {"opacity", 1}}}},
                          {"properties", {{{"name", "pixelsPerUnit"}, {"type", "float"}, {"value", pixelsPerUnit}}}}};
        std::ofstream(file) << map.dump();
        return Template::fromJson("map", TiledMapConverter::convert(file.string()));
    };
    for (const double pixelsPerUnit : {32.0, 1e-300}) {
        log.clear();
        const InstantiateResult made = instantiate(world, *mapWith(pixelsPerUnit));
        ASSERT_TRUE(made) << made.error;
        steps(1);
        EXPECT_EQ(warningsAbout("Careless Drag"), 1) << pixelsPerUnit;
        world.destroy(*made.root);
        steps(1);
    }
    std::filesystem::remove(file);
    Assets::setRoot(previousRoot);

    log.clear();
    const auto crate = Template::fromJson(
        "Sliver", Json::parse(R"({"name": "Sliver", "behaviours": [{"type": "BoxCollider2D", "size": [0.001, 1.4]}]})"));
    ASSERT_TRUE(instantiate(world, *crate));
    steps(1);
    EXPECT_EQ(warningsAbout("Sliver"), 1);
}

// Casts and overlaps given a non-finite or zero-length ray, or a shape out of reach, hit nothing.
TEST_F(ColliderShape, QueriesOutOfReachHitNothing) {
    box("floor", {0, 0}, {40, 2});
    steps(1);
    std::vector<RaycastHit> hits;
    std::vector<Collider*> found;
    struct Cast {
        const char* name;
        Vec2 origin, direction;
        float distance;
    };
    const Cast outOfReach[] = {{"NaN origin", {kNaN, 0}, {0, -1}, 5},         {"infinite origin", {0, kInf}, {0, -1}, 5},
                               {"NaN direction", {0, 3}, {kNaN, -1}, 5},      {"infinite direction", {0, 3}, {0, -kInf}, 5},
                               {"NaN distance", {0, 3}, {0, -1}, kNaN},       {"infinite distance", {0, 3}, {0, -1}, kInf}};
    for (const Cast& c : outOfReach) {
        EXPECT_FALSE(physics.raycast(c.origin, c.direction, c.distance)) << c.name;
        EXPECT_EQ(physics.raycastAll(c.origin, c.direction, c.distance, LayerMask::all(), hits), 0) << c.name;
        EXPECT_FALSE(physics.circlecast(c.origin, 0.5f, c.direction, c.distance)) << c.name;
        EXPECT_FALSE(physics.boxcast(c.origin, {1, 1}, 0, c.direction, c.distance)) << c.name;
    }
    // A ray without length is no ray, even from inside the floor.
    EXPECT_FALSE(physics.raycast({0, 0}, {0, 0}, 5));
    EXPECT_FALSE(physics.raycast({0, 0}, {0, -1}, 0));
    EXPECT_FALSE(physics.linecast({0, 0}, {0, 0}));
    EXPECT_FALSE(physics.linecast({0, 3}, {kNaN, -3}));
    EXPECT_FALSE(physics.boxcast({0, 0}, {kNaN, 1}, 0, {0, -1}, 1));
    EXPECT_FALSE(physics.boxcast({0, 0}, {1, 1}, kInf, {0, -1}, 1));
    EXPECT_FALSE(physics.overlapPoint({kNaN, 0}));
    EXPECT_FALSE(physics.overlapCircle({0, 0}, kNaN));
    EXPECT_EQ(physics.overlapBoxAll({0, 0}, {kInf, 1}, 0, LayerMask::all(), found), 0);
    // The floor is there for sound queries.
    EXPECT_TRUE(physics.raycast({0, 3}, {0, -1}, 5));
    EXPECT_TRUE(physics.overlapCircle({0, 0}, 0.5f));
}

}  // namespace
}  // namespace rt::test
