// Dark rooms and far-away decoration around the character, with the shipped templates.
#include <gtest/gtest.h>

#include "runtime/core/Time.h"
#include "runtime/physics/BoxCollider2D.h"
#include "runtime/render/SpriteRenderer.h"
#include "runtime/render/TileMapRenderer.h"
#include "tests/world/PickupScene.h"
#include "world/switches/DarkRoomTrigger.h"
#include "world/switches/SetActiveObjInRange.h"
#include "world/switches/SetLayerFollowPlayer.h"

namespace {

class TriggersTest : public PickupScene {};

TEST_F(TriggersTest, ADarkRoomClearsWhileTheCharacterIsInsideAndDarkensAgainAfter) {
    rt::Entity& room = make("Level/DarkRoom", {10, 2});
    frames(1);
    // A reference, so each later check reads the current colour without looking the renderer up
    // again.
    const rt::SpriteRenderer& cover = *room.get<rt::SpriteRenderer>();
    EXPECT_FLOAT_EQ(cover.color.a, 1) << "opaque at start";
    EXPECT_EQ(cover.sortingLayer, "Top") << "drawn over the character";

    hero->entity().setPosition(rt::Vec2{10, 0.5f});
    // Caught in mid-fade, with wide bounds so that the exact pace does not matter. After 0.25 +
    // 0.35 = 0.6 s the fade must be complete, and the way back is given the same time.
    seconds(0.25f);
    EXPECT_GT(cover.color.a, 0.05f) << "fading, not cut";
    EXPECT_LT(cover.color.a, 0.95f);
    seconds(0.35f);
    EXPECT_FLOAT_EQ(cover.color.a, 0);

    hero->entity().setPosition(rt::Vec2{-10, 0});
    seconds(0.6f);
    EXPECT_FLOAT_EQ(cover.color.a, 1);
}

TEST_F(TriggersTest, ARoomWithASpriteAndATileMapClearsBoth) {
    rt::Entity& room = world.create("Room");
    room.setLayer(rt::Layers::index("Trigger"));
    room.setPosition(rt::Vec2{10, 2});
    const auto& cover = room.add<rt::SpriteRenderer>();
    const auto& tiles = room.add<rt::TileMapRenderer>();
    auto& box = room.add<rt::BoxCollider2D>();
    // Centred on (10, 2), the box spans x from 6 to 14 and y from 0 to 4, so the character at (10,
    // 0.5) is inside it.
    box.size = {8, 4};
    box.isTrigger = true;
    box.refresh();
    // Added after both covers and the box, so they are in place whenever it looks for them.
    room.add<DarkRoomTrigger>();
    frames(1);
    hero->entity().setPosition(rt::Vec2{10, 0.5f});
    seconds(0.6f);
    EXPECT_FLOAT_EQ(cover.color.a, 0);
    EXPECT_FLOAT_EQ(tiles.color.a, 0) << "both covers clear, not the tile map alone";
}

TEST_F(TriggersTest, EffectsOnTheCharactersLayerFollowItsLayer) {
    rt::Entity& glow = world.create("Glow");
    const auto& own = glow.add<rt::SpriteRenderer>();
    rt::Entity& spark = world.create("Spark");
    // Parented before the follower is added, so that the child's renderer is among those it
    // handles.
    spark.setParent(&glow);
    const auto& child = spark.add<rt::SpriteRenderer>();
    glow.add<SetLayerFollowPlayer>();
    frames(1);
    EXPECT_EQ(own.sortingLayer, "Player");
    EXPECT_EQ(child.sortingLayer, "Player");
    hero->isBlinking = true;  // so that nothing puts it back on "Player" meanwhile
    hero->entity().setLayer(rt::Layers::index("HidingZone"));
    // Removed after the first frame has shown that the follower handles it, so the next update
    // meets a child that no longer exists.
    world.destroy(spark);
    frames(2);
    EXPECT_EQ(own.sortingLayer, "HidingZone") << "and a child that went first is skipped";
}

TEST_F(TriggersTest, FarDecorationGoesOffWhilePlayingAndNothingChangesWhilePaused) {
    rt::Entity& holder = world.create("Decoration");
    rt::Entity& near = world.create("Near bush");
    rt::Entity& far = world.create("Far bush");
    near.setParent(&holder);
    far.setParent(&holder);
    // With the character near x = 0, the bushes are about 5 and 30 units away, one on each side of
    // the range.
    near.setPosition(rt::Vec2{5, 0});
    far.setPosition(rt::Vec2{30, 0});
    holder.add<SetActiveObjInRange>();
    frames(1);
    holder.get<SetActiveObjInRange>()->IPlay();  // as the session's IPlay reaches it
    seconds(0.3f);
    EXPECT_TRUE(near.activeSelf());
    EXPECT_FALSE(far.activeSelf()) << "30 units away";

    world.time().timeScale = 0;
    // This swaps the two cases: the far bush is now 2 units away and the near one 23. A check that
    // ran despite the pause would show at once.
    hero->entity().setPosition(rt::Vec2{28, 0});
    seconds(1);
    EXPECT_FALSE(far.activeSelf()) << "paused: nothing changes";
    // The character has not moved since, so the change that follows comes from time running again.
    world.time().timeScale = 1;
    seconds(0.35f);
    EXPECT_TRUE(far.activeSelf());
    EXPECT_FALSE(near.activeSelf()) << "23 units away now";
}

}  // namespace
