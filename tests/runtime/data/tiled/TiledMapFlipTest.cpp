// Flipped slope tiles collide as drawn: each of Tiled's flips moves the slope's solid part with it.
#include <optional>

#include "runtime/data/Instantiate.h"
#include "runtime/data/LayerFile.h"
#include "runtime/data/Template.h"
#include "runtime/render/RenderRegistration.h"
#include "runtime/render/TileMapRenderer.h"
#include "tests/runtime/data/tiled/TiledMapFixture.h"
#include "tests/runtime/physics/PhysicsWorld.h"

namespace rt::test {
namespace {

using TiledMapFlip = PhysicsWorld;

// assets/levels/flipped-slopes.tmx, saved by Tiled 1.8.2: one row of the half-height slope
// "0,0 1,0 1,0.5" (rising to the right), unflipped, then flipped H, V, D and H+V+D.
TEST_F(TiledMapFlip, FlippedSlopeTilesCollideAsTheFlippedSlope) {
    registerRenderBehaviours();
    std::string error;
    ASSERT_TRUE(loadLayerFile(std::string(PLATFORMER_ASSETS_DIR) + "/layers.json", error)) << error;
    const auto map = Template::fromJson("flipped", tiledtest::convertFixture("levels/flipped-slopes.tmx"));
    const InstantiateResult made = instantiate(world, *map);
    ASSERT_TRUE(made) << made.error;
    steps(1);

    struct Case {
        const char* flip;
        int column;
        float from;                               // rays go down from above the tile, or up from below
        std::optional<float> atQuarter, atThreeQuarters;  // the height the ray meets, in the tile
    };
    const float above = 3, below = -2;
    const Case cases[] = {
        {"none", 0, above, 0.125f, 0.375f},        {"horizontal", 1, above, 0.375f, 0.125f},
        {"vertical", 2, below, 0.875f, 0.625f},    {"diagonal", 3, above, std::nullopt, 0.5f},
        {"all three", 4, below, 0.5f, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flip);
        const Vec2 direction{0, c.from > 0 ? -1.0f : 1.0f};
        for (const auto& [x, expected] : {std::pair{0.25f, c.atQuarter}, std::pair{0.75f, c.atThreeQuarters}}) {
            const RaycastHit hit = physics.raycast({static_cast<float>(c.column) + x, c.from}, direction, 5);
            ASSERT_EQ(static_cast<bool>(hit), expected.has_value()) << "at " << x;
            if (expected) {
                EXPECT_NEAR(hit.point.y, *expected, 0.02f) << "at " << x;
            }
        }
    }
}

// Bit 28 turns hexagonal tiles; an orthogonal map's loader ignores it, and so must the drawing, which
// used to take it for part of the tile id and draw nothing.
TEST(TileMapRendererFlags, EveryFlagBitIsIgnoredWhenFindingTheTileset) {
    TileMapRenderer tiles;
    tiles.tilesets = {TileSet{.firstgid = 1, .image = "tiles/ground.png", .columns = 4, .tileCount = 4}};
    for (const uint32_t flag : {0u, 0x80000000u, 0x40000000u, 0x20000000u, 0x10000000u, 0xF0000000u})
        EXPECT_EQ(tiles.tilesetOf(3 | flag), &tiles.tilesets[0]) << std::hex << flag;
    EXPECT_EQ(tiles.tilesetOf(5), nullptr);
}

}  // namespace
}  // namespace rt::test
