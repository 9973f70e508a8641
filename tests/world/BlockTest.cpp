// Bricks as the character meets them: bumped from below by its head, shot, standing under enemies,
// and what each hit releases, sounds and leaves behind.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "enemies/Enemy.h"
#include "runtime/anim/Animator.h"
#include "runtime/physics/Collider.h"
#include "runtime/render/SpriteRenderer.h"
#include "tests/world/PickupScene.h"
#include "world/Block.h"
#include "world/ItemType.h"

namespace {

constexpr float kBlockBottom = 2.5f;  // over the character's head (1.4 tall) with room to jump into it

class BlockTest : public PickupScene {
protected:
    void SetUp() override {
        PickupScene::SetUp();
        // The fixture owns this template for the whole test; treasure() hands out a reference
        // built from the raw pointer.
        treasure_ = rt::Template::fromJson("Treasure", rt::Json{{"name", "Treasure"}});
    }

    /// The shipped brick at `x`, its bottom at `bottom`, before its first frame.
    Block& block(const char* resourcePath = "Level/Block", float x = 0, float bottom = kBlockBottom) {
        return *make(resourcePath, {x, bottom}).get<Block>();
    }
    rt::TemplateRef treasure() const { return {treasure_.get()}; }

    // Without a renderer this gives a default Sprite, so a comparison fails instead of reading
    // through null.
    static rt::Sprite look(const Block& b) { return b.spriteRenderer ? b.spriteRenderer->sprite : rt::Sprite{}; }

private:
    std::shared_ptr<const rt::Template> treasure_;
};

TEST_F(BlockTest, ACoinBlockBumpedFromBelowGivesACoinEachHitAndTurnsRockyAfterItsLast) {
    Block& b = block("Level/CoinBlock");
    const rt::EntityRef entity = &b.entity();
    frames(1);
    // Adds banked coins to BlockCoin entities still in the world, so the sum holds whether or not
    // a released coin has been credited yet.
    const auto coinsSoFar = [&] { return GlobalValue::SavedCoins() + count("BlockCoin"); };
    // The fourth jump goes past the last hit: min(4, 3) still expects 3 coins, so a spent brick
    // must give nothing.
    for (int hit = 1; hit <= 4; ++hit) {
        SCOPED_TRACE(hit);
        EXPECT_LE(jump(), kBlockBottom + 0.05f) << "the rise stops at the brick";
        EXPECT_EQ(coinsSoFar(), std::min(hit, 3)) << "one coin a hit, three hits in all";
    }
    ASSERT_TRUE(entity) << "a rocky brick stays";
    EXPECT_EQ(look(b), rt::Sprite::find("pickups/rocky")) << "and shows its plain look";
    EXPECT_EQ(b.currentHitLeft, 0);
}

TEST_F(BlockTest, EveryHitReleasesOneTreasureUntilTheLastThenItBreaksOrStaysRocky) {
    struct Case {
        Block::BlockTyle type;
        int maxHit;
        int hits;
        bool stays;
    };
    // A maxHit of 0 behaves like 1: the first case expects one treasure and then a broken brick.
    for (const Case& c : {Case{Block::BlockTyle::Destroyable, 0, 1, false}, Case{Block::BlockTyle::Destroyable, 1, 1, false},
                          Case{Block::BlockTyle::Destroyable, 3, 3, false}, Case{Block::BlockTyle::Rocky, 1, 1, true},
                          Case{Block::BlockTyle::Rocky, 3, 3, true}}) {
        SCOPED_TRACE(testing::Message() << "maxHit " << c.maxHit << (c.stays ? " rocky" : " destroyable"));
        Block& b = block("Level/Block", 20);
        b.blockTyle = c.type;
        b.maxHit = c.maxHit;
        b.Treasure = {treasure()};
        const rt::EntityRef entity = &b.entity();
        const int before = count("Treasure");
        frames(1);
        // Five shots exceed the largest maxHit of 3, so the spare ones show that a finished brick
        // releases nothing more. The brick is looked up through the reference for each shot
        // because a destroyable one is gone after its last hit.
        for (int shot = 0; shot < 5; ++shot) {
            if (rt::Entity* e = entity.get()) e->get<Block>()->TakeDamage(1, {}, nullptr, {});
            // Shots need frames between them, since hits within one frame count as a single hit.
            frames(2);
        }
        EXPECT_EQ(count("Treasure") - before, c.hits);
        EXPECT_EQ(static_cast<bool>(entity), c.stays);
        if (c.stays) {
            seconds(1);  // past the bump's clip: nothing paints over the plain look
            EXPECT_EQ(look(b), b.imageBlockStatic);
            // Clears the place at x 20, where the next case puts its own brick.
            world.destroy(b.entity());
        }
    }
}

TEST_F(BlockTest, TwoHitsInOneFrameCountAsOne) {
    Block& b = block("Level/Block", 20);
    b.blockTyle = Block::BlockTyle::Rocky;
    b.maxHit = 3;
    b.Treasure = {treasure()};
    frames(1);
    // Three hits through both entry points in one frame: currentHitLeft goes from 3 to 2 and one
    // treasure appears. After a frame has passed, the next BoxHit takes it to 1.
    b.BoxHit();
    b.TakeDamage(5, {}, nullptr, {});
    b.BoxHit();
    frames(1);
    EXPECT_EQ(b.currentHitLeft, 2);
    EXPECT_EQ(count("Treasure"), 1);
    b.BoxHit();
    EXPECT_EQ(b.currentHitLeft, 1) << "the next frame takes the next hit";
}

TEST_F(BlockTest, ABreakingBlockSoundsItsBreakOnlyWhenNothingCameOutAndScattersDebris) {
    for (const bool withTreasure : {true, false}) {
        SCOPED_TRACE(withTreasure ? "with treasure" : "empty");
        // Forgets the sounds of the previous round, so played() counts only this brick's.
        device->clearRecords();
        Block& b = block("Level/Block", 20);
        if (withTreasure) b.Treasure = {treasure()};
        frames(1);
        b.BoxHit();
        auto sounds = played();
        EXPECT_EQ(sounds["sounds/block_bump"], withTreasure ? 1 : 0);
        EXPECT_EQ(sounds["sounds/block_break"], withTreasure ? 0 : 1);
        frames(1);
        EXPECT_EQ(count("Block"), 0);
        EXPECT_EQ(count("BlockDebris"), 1);
        // Shards are collected while the debris is new. The pointers are read once more after two
        // seconds, but not after the last wait, when the debris and its children are gone.
        std::vector<rt::SpriteRenderer*> shards;
        world.findByName("BlockDebris")->getAllInChildren(shards);
        ASSERT_FALSE(shards.empty());
        seconds(2);
        EXPECT_LT(shards[0]->entity().position().y, 0.5f) << "the shards fly out and fall to the floor";
        seconds(3);
        EXPECT_EQ(count("BlockDebris"), 0) << "and fade away, taking their root with them";
    }
}

TEST_F(BlockTest, ABumpFinishesTheEnemyStandingOnItButNotABlockBesideIt) {
    Block& b = block("Level/Block", 20);
    Block& neighbour = block("Level/Block", 20.6f);
    neighbour.entity().setLayer(rt::Layers::index("Enemies"));  // found by the enemy check, yet a block
    // Starts 0.2 above its resting height and gets a second to settle, so the bump meets an enemy
    // that really stands on the brick.
    make("Enemies/Grunt", {20, kBlockBottom + 1.2f});
    seconds(1);
    auto* grunt = world.findObjectOfType<Enemy>();
    ASSERT_NE(grunt, nullptr);
    ASSERT_NEAR(grunt->entity().position().y, kBlockBottom + 1, 0.1f) << "standing on the brick";
    b.BoxHit();
    EXPECT_TRUE(grunt->isDead);
    EXPECT_EQ(grunt->knockBackForce, (rt::Vec2{0, b.pushEnemyUp}));
    // The neighbour still has its one hit left, so the bump did not damage it.
    EXPECT_EQ(neighbour.currentHitLeft, 1);
}

}  // namespace
