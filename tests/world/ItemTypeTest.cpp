// Coins, darts and hearts as the character meets them: touched through its trigger-stay path on a
// small floor, thrown out and falling, and taken from the effect pool when collected.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

#include "runtime/core/TypeRegistry.h"
#include "runtime/data/Instantiate.h"
#include "runtime/data/Template.h"
#include "runtime/physics/CircleCollider2D.h"
#include "runtime/render/RenderRegistration.h"
#include "runtime/physics/Rigidbody2D.h"
#include "runtime/store/PrefsStore.h"
#include "session/DefaultValue.h"
#include "session/GameManager.h"
#include "session/GlobalValue.h"
#include "tests/player/TestLevel.h"
#include "world/ItemType.h"
#include "world/SpawnSystemHelper.h"
#include "world/WorldRegistration.h"

namespace {

// Returns the behaviour by reference and throws when the entity is null or lacks it, so a broken
// setup fails the test instead of dereferencing null.
template <class T> T& component(const rt::Entity* entity) {
    T* found = entity ? entity->get<T>() : nullptr;
    if (!found) throw std::runtime_error("missing behaviour");
    return *found;
}

/// The character playing on a wide floor (top at y = 0), with the level session.
class ItemTypeTest : public ::testing::Test {
protected:
    ItemTypeTest() : hero(level.hero({0, 0})) {
        // The constructor runs for every test, but a static initialiser runs once, so the
        // behaviours are registered a single time per process.
        static const bool registered = [] {
            rt::registerRenderBehaviours();
            registerWorldBehaviours();
            return true;
        }();
        (void)registered;
        // The store and these counters are static and outlive a test, so what an earlier one
        // collected has to be cleared here.
        rt::PrefsStore::close();
        GlobalValue::SavedCoins(0);
        GlobalValue::Bullets(0);
        // Centred at y = -0.5 and 1 high, so its top is at 0; it reaches from x = -100 to 100 and
        // also catches items thrown at x = 20.
        level.box({0, -0.5f}, {200, 1});
        body = &hero.entity().add<rt::Rigidbody2D>();
        body->setBodyType(rt::RigidbodyType2D::Kinematic);
        session = &level.world.create("GameManager").add<GameManager>();
        // One step comes before StartGame, so the new session has already been through a frame
        // when play begins.
        level.step();
        session->StartGame();
    }
    ~ItemTypeTest() override { rt::PrefsStore::close(); }

    /// An item lying at `position`, with a trigger circle as in the level templates.
    ItemType& item(ItemType::Type type, int amount, rt::Vec2 position = {0, 0.5f}) {
        rt::Entity& e = level.world.create("Item");
        e.setPosition(position);
        rt::CircleCollider2D& trigger = e.add<rt::CircleCollider2D>();
        trigger.radius = 0.3f;
        trigger.refresh();
        // The kind and amount are filled in before the world steps again, so the item's first
        // frame already sees them.
        ItemType& it = e.add<ItemType>();
        it.itemType = type;
        it.amount = amount;
        return it;
    }

    // Must stay declared before hero: members are initialised in declaration order, and hero is
    // obtained from level.
    TestLevel level;
    Player& hero;
    rt::Rigidbody2D* body = nullptr;
    GameManager* session = nullptr;
};

TEST_F(ItemTypeTest, EachKindGivesItsGiftOnceWhileTheCharacterStaysInIt) {
    // Makes room for the heart: 50 points lost and 30 given back end at 80, with nothing cut off
    // by the health limit.
    hero.TakeDamage(50, {}, nullptr, {});
    rt::EntityRef coin = &item(ItemType::Type::coin, 5).entity();
    rt::EntityRef darts = &item(ItemType::Type::dart, 2).entity();
    rt::EntityRef heart = &item(ItemType::Type::hearth, 30).entity();
    // The character stands in all three triggers for 30 steps, so totals equal to a single gift
    // show that staying does not repeat it.
    level.step(30);
    EXPECT_EQ(GlobalValue::SavedCoins(), 5);
    EXPECT_EQ(GlobalValue::Bullets(), 2);
    EXPECT_EQ(hero.Health, 80);
    EXPECT_FALSE(coin || darts || heart) << "every item is gone once taken";
}

TEST_F(ItemTypeTest, AHeartHealsNoFurtherThanFullHealth) {
    hero.TakeDamage(10, {}, nullptr, {});
    // Worth 30 when only 10 are missing, so 20 points would go over the limit if healing were not
    // capped.
    item(ItemType::Type::hearth, 30);
    level.step(5);
    EXPECT_EQ(hero.Health, hero.maxHealth);
}

TEST_F(ItemTypeTest, ASecondCollectInTheSameFrameGivesNothing) {
    // Placed 10 units away, out of the character's reach, so the two direct calls below are the
    // only attempts to take it.
    ItemType& coin = item(ItemType::Type::coin, 3, {10, 0.5f});
    level.step();
    coin.Collect();
    coin.Collect();
    EXPECT_EQ(GlobalValue::SavedCoins(), 3);
    // No step has run since the calls, so the item can still be read here.
    EXPECT_TRUE(coin.isCollected);
}

TEST_F(ItemTypeTest, UnlimitedDartsStayAsTheyAre) {
    level.world.create("Defaults").add<DefaultValue>().defaultBulletMax = true;
    item(ItemType::Type::dart, 4);
    level.step(5);
    // Four darts were on offer, yet the counter stays at 0 because the default marks them as
    // unlimited.
    EXPECT_EQ(GlobalValue::Bullets(), 0);
    EXPECT_EQ(level.world.findObjectOfType<ItemType>(), nullptr) << "taken all the same";
}

TEST_F(ItemTypeTest, NothingIsTakenWhileTheCharacterDoesNotPlay) {
    hero.isPlaying = false;
    ItemType& coin = item(ItemType::Type::coin, 1);
    // That is 20 seconds at 60 steps each, with the item well within reach, so only isPlaying
    // holds it back.
    level.step(20 * 60);
    EXPECT_EQ(GlobalValue::SavedCoins(), 0);
    EXPECT_FALSE(coin.entity().destroyed()) << "a lying item never expires";
    hero.isPlaying = true;
    level.step(5);
    EXPECT_EQ(GlobalValue::SavedCoins(), 1);
}

TEST_F(ItemTypeTest, TheEffectComesFromThePoolWhereTheItemWas) {
    // Owns the template that effect merely points to, so it has to live until the last step of the
    // test.
    auto sparkle = rt::Template::fromJson("Sparkle", rt::Json{{"name", "Sparkle"}});
    SpawnSystemHelper& pool = level.world.create("Pool").add<SpawnSystemHelper>();
    const rt::TemplateRef effect{sparkle.get()};
    pool.PreloadObject(effect, 1);
    ItemType& coin = item(ItemType::Type::coin, 1, {0.2f, 0.6f});
    coin.effect = effect;
    level.step(5);
    ASSERT_EQ(GlobalValue::SavedCoins(), 1);
    // One copy was preloaded, so the first entry under this template's identity is the one that
    // was shown.
    const rt::Entity* shown = pool.instantiatedObjects.at(SpawnSystemHelper::identity(*sparkle))[0].get();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->activeSelf());
    EXPECT_EQ(shown->position().xy(), (rt::Vec2{0.2f, 0.6f}));
}

TEST_F(ItemTypeTest, TheShippedPickupsAreTakenByTouch) {
    struct Case {
        const char* tmpl;
        ItemType::Type kind;
    };
    // The three kinds share one world and one set of counters, so the totals after the loop cover
    // all of them.
    for (const Case& c : {Case{"Level/Coin", ItemType::Type::coin}, Case{"Level/DartAmmo", ItemType::Type::dart},
                          Case{"Level/Heart", ItemType::Type::hearth}}) {
        SCOPED_TRACE(c.tmpl);
        std::string error;
        const rt::Template* tmpl = rt::Template::find(c.tmpl, &error);
        ASSERT_NE(tmpl, nullptr) << error;
        const rt::InstantiateResult made = rt::instantiate(level.world, *tmpl, nullptr, rt::Vec3{0, 0.5f, 0});
        ASSERT_TRUE(made) << made.error;
        const ItemType& it = component<ItemType>(made.root);
        EXPECT_EQ(it.itemType, c.kind);
        EXPECT_GT(it.amount, 0);
        const rt::EntityRef taken = made.root;
        level.step(5);
        EXPECT_FALSE(taken) << "the character takes it where it stands";
    }
    EXPECT_EQ(GlobalValue::SavedCoins(), 1);
    EXPECT_GT(GlobalValue::Bullets(), 0);
}

// Thrown out of a chest or an enemy, away from the character.
class FallingItemTest : public ItemTypeTest {
protected:
    // Makes a coin 20 units from the character and launches it with one step already taken. The
    // lifetime is set before Init, so the launch starts with it.
    ItemType& thrown(rt::Vec2 push) {
        ItemType& it = item(ItemType::Type::coin, 1, {20, 1});
        it.timeLiveAfterSpawned = 2;
        it.Init(true, push);
        level.step();
        return it;
    }
};

TEST_F(FallingItemTest, ALaunchSpreadsSidewaysWithinThePushAndRisesAtItsHeight) {
    // Launched eight times because the sideways speed may differ between launches; each must stay
    // within the push of 3.
    for (int i = 0; i < 8; ++i) {
        ItemType& it = thrown({3, 5});
        ASSERT_NE(it.rig, nullptr);
        EXPECT_LE(std::abs(it.rig->velocity().x), 3.0f);
        // A single step of gravity has taken a little off the initial 5 by now.
        EXPECT_GT(it.rig->velocity().y, 4.5f);
        EXPECT_FALSE(it.col->isTrigger) << "a falling item lands on the ground";
    }
    ItemType& unpushed = thrown({0, 0});
    EXPECT_EQ(unpushed.forceSpawn, (rt::Vec2{-5, 5})) << "a zero push keeps the configured launch";
}

TEST_F(FallingItemTest, ItCannotBeTakenWhileRisingAndVanishesAfterItsTime) {
    ItemType& it = thrown({0, 5});
    const rt::EntityRef entity = &it.entity();
    int rising = 0;
    // Tries to take the coin before each step while it rises and counts the steps; the limit of
    // 120 ends the loop even if allowCollect never comes.
    for (; !it.allowCollect && rising < 120; ++rising) {
        it.Collect();
        level.step();
    }
    EXPECT_EQ(GlobalValue::SavedCoins(), 0) << "rising items refuse to be taken";
    // Gravity of about 10 units/s² uses up 5 units/s in 0.5 s, or some 30 steps.
    EXPECT_NEAR(rising * TestLevel::kFrame, 0.5f, 0.1f) << "5 units/s up against gravity, about half a second";
    // These 114 steps and the 12 below make 126, so the two checks sit at about 1.9 and 2.1 s,
    // either side of the 2 s lifetime.
    level.step(static_cast<int>(1.9f * 60));
    EXPECT_TRUE(entity) << "still there just before its time";
    level.step(12);
    EXPECT_FALSE(entity) << "gone two seconds after it began to fall";
}

TEST_F(FallingItemTest, TheShippedBlockCoinPopsUpLandsAndIsTakenLikeAnyCoin) {
    const rt::Template* tmpl = rt::Template::find("Level/BlockCoin");
    ASSERT_NE(tmpl, nullptr);
    const rt::InstantiateResult made = rt::instantiate(level.world, *tmpl, nullptr, rt::Vec3{20, 1, 0});
    ASSERT_TRUE(made) << made.error;
    const ItemType& coin = component<ItemType>(made.root);
    // Init is not called here: the shipped template has to launch itself on its first step.
    level.step();
    ASSERT_NE(coin.rig, nullptr);
    EXPECT_LE(std::abs(coin.rig->velocity().x), 3.0f);
    EXPECT_GT(coin.rig->velocity().y, 5.5f) << "thrown up out of its brick";
    EXPECT_TRUE(made.root->compareTag("Coin")) << "the magnet pulls it like any coin";
    level.step(120);
    EXPECT_TRUE(coin.allowCollect);
    EXPECT_NEAR(coin.entity().position().y, 0.3f, 0.1f) << "lying on the floor";
    // Puts the character's origin 0.3 below the coin's centre, about floor level, so that its body
    // covers the coin.
    hero.entity().setPosition(coin.entity().position().xy() - rt::Vec2{0, 0.3f});
    level.step(3);
    EXPECT_EQ(GlobalValue::SavedCoins(), 1);
}

TEST_F(FallingItemTest, TheCharacterTakesItOnceItHasLanded) {
    ItemType& it = thrown({0, 3});
    // Rising at 3 units/s takes about 0.3 s, so after 1.5 s the coin has landed and is still
    // within its 2 s.
    level.step(90);
    // The circle has a radius of 0.3 and the floor's top is at 0, so a resting coin has its centre
    // at 0.3.
    EXPECT_NEAR(it.entity().position().y, 0.3f, 0.1f) << "lies on the floor";
    hero.entity().setPosition(rt::Vec2{20, 0.5f});
    level.step(3);
    EXPECT_EQ(GlobalValue::SavedCoins(), 1);
}

}  // namespace
