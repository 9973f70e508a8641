// Keys as the player meets them in the shipped "Level 1": taken by the character, shown on the HUD,
// kept through a continue, given up to a gate.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "menus/KeyUI.h"
#include "runtime/anim/Animator.h"
#include "runtime/data/Instantiate.h"
#include "runtime/data/Template.h"
#include "runtime/physics/CircleCollider2D.h"
#include "runtime/physics/Rigidbody2D.h"
#include "runtime/ui/Image.h"
#include "tests/world/LevelOneScene.h"
#include "world/SpawnSystemHelper.h"

namespace {

// Adds the HUD's key indicator to the loaded level, so a test can compare what the session holds
// with what the player sees.
class KeyTest : public LevelOneScene {
protected:
    void SetUp() override {
        LevelOneScene::SetUp();
        ASSERT_NE(KeyUI::Instance, nullptr) << "the HUD carries the key indicator";
        indicator = &KeyUI::Instance->entity();
    }
    // Places a shipped key in the world without stepping, so it can first be touched in the next
    // step.
    rt::Entity& key(rt::Vec2 at) {
        const rt::Template* t = rt::Template::find("Level/Key");
        EXPECT_NE(t, nullptr);
        return *rt::instantiateOrLog(world, *t, nullptr, rt::Vec3(at));
    }
    /// What the HUD's key indicator shows.
    std::string shown() const { return indicator->get<rt::Image>()->sprite.ref(); }
    // Asks for the whole hierarchy, so an indicator under a hidden HUD counts as not drawn.
    bool drawn() const { return indicator->activeInHierarchy(); }

    rt::Entity* indicator = nullptr;
};

TEST_F(KeyTest, ATakenKeyShowsOnTheHudAndStaysThroughAContinue) {
    ASSERT_TRUE(drawn());
    EXPECT_EQ(shown(), "pickups/key_empty_0");
    EXPECT_FALSE(KeyUI::Instance->anim->getBool("got")) << "no key taken yet";
    // Raised by 0.7 so that the key lies within the character's body and not at its feet.
    const rt::Vec2 there = hero->entity().position().xy() + rt::Vec2{0, 0.7f};
    const rt::EntityRef taken = &key(there);
    world.step(kFrame);
    world.step(kFrame);
    EXPECT_FALSE(taken);
    EXPECT_TRUE(session->isHasKey());
    const auto& sparkles = SpawnSystemHelper::instance->instantiatedObjects.at(
        SpawnSystemHelper::identity(*rt::Template::find("Level/PickupSparkle")));
    // The pool may hold several copies and does not say which one it handed out, so any active
    // copy at the exact spot will do.
    EXPECT_TRUE(std::any_of(sparkles.begin(), sparkles.end(), [&](const rt::EntityRef& copy) {
        return copy->activeSelf() && copy->position().xy() == there;
    })) << "the pool's sparkle shows where the key was";
    // The taken flag reaches the picture through the animator, which needs time to change state.
    seconds(0.5f);
    EXPECT_EQ(shown(), "pickups/key_got_0");

    GlobalValue::SavedCoins(500);  // enough for the continue offer
    session->GameOver(false);
    seconds(1);
    ASSERT_EQ(session->State, GameState::Waiting);
    EXPECT_FALSE(drawn()) << "the HUD goes while the offer shows";
    session->Continue();
    seconds(2);
    ASSERT_EQ(session->State, GameState::Playing);
    ASSERT_TRUE(drawn());
    EXPECT_TRUE(session->isHasKey()) << "a continue keeps the key";
    // The indicator was hidden during the offer, so its flag and picture are checked again now
    // that it is back.
    EXPECT_TRUE(KeyUI::Instance->anim->getBool("got"));
    EXPECT_EQ(shown(), "pickups/key_got_0");

    session->isHasKey(false);  // a gate took it
    seconds(0.5f);
    EXPECT_EQ(shown(), "pickups/key_empty_0");
}

TEST_F(KeyTest, AKeyTakenWhileTheHudIsHiddenShowsWhenItComesBack) {
    // Hides the parent and leaves the indicator's own state alone; on its return it has to catch
    // up with a key taken meanwhile.
    indicator->parent()->setActive(false);
    key(hero->entity().position().xy() + rt::Vec2{0, 0.7f});
    seconds(0.5f);
    ASSERT_TRUE(session->isHasKey());
    indicator->parent()->setActive(true);
    seconds(0.5f);
    EXPECT_EQ(shown(), "pickups/key_got_0");
}

TEST_F(KeyTest, NothingButTheCharacterTakesAKey) {
    const rt::Vec2 away = hero->entity().position().xy() + rt::Vec2{6, 3};
    rt::Entity& other = world.create("Other body");
    other.setPosition(away);
    // A kinematic body is not pulled down by gravity, so it stays on the key for the whole half
    // second.
    other.add<rt::Rigidbody2D>().setBodyType(rt::RigidbodyType2D::Kinematic);
    other.add<rt::CircleCollider2D>().refresh();
    const rt::EntityRef lying = &key(away);
    seconds(0.5f);
    // The body overlapped the key all along, so contact alone neither removes it nor sets the
    // session's flag.
    EXPECT_TRUE(lying);
    EXPECT_FALSE(session->isHasKey());
}

}  // namespace
