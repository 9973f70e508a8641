/*
 * Checks the trail of fading sprite copies that a moving entity leaves behind: its length, fade,
 * sorting, spacing, tints and removal. The fixture gives one boss a sprite and a trail of three,
 * and a test then switches allowGhost on and calls run to move and step together. Ghosts are read
 * from ghostList, oldest first, and references kept from an earlier moment tell whether those
 * ghosts were destroyed.
 */
#include <vector>

#include "runtime/render/SpriteRenderer.h"
#include "tests/world/WorldTest.h"
#include "world/GhostSprites.h"

namespace {

class Ghosts : public WorldTest {
protected:
    void SetUp() override {
        boss.add<rt::SpriteRenderer>().sortingLayer = "Enemies";
        trail = &boss.add<GhostSprites>();
        trail->trailSize = 3;
        trail->ghostSpriteSortingOrder = 10;
        // The trail is off once it has started, so tests switch allowGhost on only after this
        // frame.
        frames(1);
    }
    /// Ghost entities, oldest first.
    std::vector<rt::Entity*> ghosts() const {
        std::vector<rt::Entity*> out;
        for (const rt::EntityRef& g : trail->ghostList) out.push_back(g.get());
        return out;
    }
    static const rt::SpriteRenderer& picture(const rt::Entity* ghost) { return component<rt::SpriteRenderer>(ghost); }
    /// Moves the boss one unit right per frame for `n` frames.
    void run(int n) {
        for (int i = 0; i < n; ++i) {
            boss.translate({1, 0, 0});
            world.step(kFrame);
        }
    }

    rt::Entity& boss = world.create("Boss");
    GhostSprites* trail = nullptr;
};

TEST_F(Ghosts, TrailKeepsTheNewestGhostsFadingTowardsTheOldest) {
    EXPECT_FALSE(trail->allowGhost) << "off when it starts";
    run(3);
    EXPECT_TRUE(trail->ghostList.empty());

    trail->allowGhost = true;
    run(5);

    const std::vector<rt::Entity*> g = ghosts();
    ASSERT_EQ(g.size(), 3u);
    for (const rt::Entity* ghost : g) ASSERT_NE(ghost, nullptr);
    // The boss went 3 units without a trail and then 5 with one, leaving ghosts at x = 4 to 8; a
    // trail of three keeps 6, 7 and 8.
    EXPECT_FLOAT_EQ(g[2]->position().x, 8) << "the newest where the boss is";
    EXPECT_FLOAT_EQ(g[0]->position().x, 6);
    EXPECT_EQ(g[2]->name(), "Boss - GhostSprite");
    const float alpha = 100.0f / 255.0f;
    const float newest = picture(g[2]).color.a;
    const float oldest = picture(g[0]).color.a;
    // The newest ghost has already lost one third of 100/255, leaving about 0.26, and the oldest
    // of three has lost all of it.
    EXPECT_NEAR(newest, alpha - alpha / 3, 1e-5);
    EXPECT_NEAR(oldest, 0, 1e-5);
    EXPECT_EQ(picture(g[2]).sortingLayer, "Enemies");
}

TEST_F(Ghosts, SortingOrdersCountDownAndWrapAtTheTrailSize) {
    trail->allowGhost = true;
    std::vector<int> orders;
    for (int i = 0; i < 4; ++i) {
        run(1);
        orders.push_back(picture(ghosts().back()).sortingOrder);
    }
    // The first ghost gets 10 - 3 = 7, the next two 8 and 9, and the fourth starts again at 7, so
    // the orders stay below the configured 10.
    EXPECT_EQ(orders, (std::vector<int>{7, 8, 9, 7}));
}

TEST_F(Ghosts, SpacingSkipsFramesBetweenGhosts) {
    trail->Spacing(2);
    trail->Spacing(21);  // refused: at most 20
    trail->allowGhost = true;
    run(6);
    EXPECT_EQ(trail->spacing, 2);
    // A spacing of 2 skips two frames after a ghost, so 6 frames give 6 / 3 = 2 ghosts, still
    // under the trail size.
    EXPECT_EQ(trail->ghostList.size(), 2u) << "one ghost every third frame";
}

TEST_F(Ghosts, MaterialsSpreadAlongTheTrailOldestFirst) {
    trail->DeleteMaterials();
    trail->AddToMaterialList({1, 0, 0, 1});
    trail->AddToMaterialList({0, 0, 1, 1});
    trail->allowGhost = true;
    run(3);

    const std::vector<rt::Entity*> g = ghosts();
    ASSERT_EQ(g.size(), 3u);
    EXPECT_EQ(picture(g[0]).color.b, 0) << "ghosts 0 and 1 take the first";
    EXPECT_EQ(picture(g[1]).color.b, 0);
    EXPECT_EQ(picture(g[2]).color.r, 0) << "ghost 2 the second";
    // The clear entry is dropped, which leaves two of the three colours.
    EXPECT_EQ(GhostSprites::TruncateMaterialList({{1, 0, 0, 1}, rt::Color::clear(), {0, 0, 1, 1}}).size(), 2u);
}

TEST_F(Ghosts, SwitchingOffOrTheKillSwitchRemovesEveryGhost) {
    trail->allowGhost = true;
    run(3);
    // Copied because the trail changes its own list; a reference turns false once its ghost is
    // destroyed.
    std::vector<rt::EntityRef> made = trail->ghostList;
    trail->allowGhost = false;
    run(1);
    for (const rt::EntityRef& g : made) EXPECT_FALSE(g);

    trail->allowGhost = true;
    run(2);
    made = trail->ghostList;
    trail->KillSwitchEngage();
    run(3);
    for (const rt::EntityRef& g : made) EXPECT_FALSE(g);
    EXPECT_TRUE(trail->ghostList.empty()) << "no new ghosts after the kill switch";

    trail->killSwitch = false;
    run(2);
    made = trail->ghostList;
    world.destroy(boss);
    frames(1);
    for (const rt::EntityRef& g : made) EXPECT_FALSE(g) << "ghosts go with their owner";
}

}  // namespace
