/*
 * Loads the character, health bar and controls templates by path, instantiates them in a small
 * level built in code, and checks what comes out. Each test follows the same chain: find the
 * template, instantiate it into the level's world, fetch the pieces by type or child path, then
 * compare. The lookups are asserted rather than expected because the next lines dereference their
 * results. Three of the tests then step the world at 1/60 s to see the pieces behave; the controls
 * test inspects its objects straight after instantiation.
 */
#include <gtest/gtest.h>

#include "runtime/data/Instantiate.h"
#include "runtime/data/Template.h"
#include "runtime/render/RenderRegistration.h"
#include "tests/player/TestLevel.h"

namespace {

TEST(PlayerTemplate, TheShippedCharacterLoadsAndLandsOnTheFloor) {
    TestLevel level;
    // TestLevel registers the physics, animation, player and weapon behaviours but not the render
    // ones, so they are added before the template is looked up.
    rt::registerRenderBehaviours();
    // A box centred at -0.5 and 1 high has its top at y = 0, so a character whose origin is its
    // feet must come to rest at y = 0.
    level.box({0, -0.5f}, {20, 1});
    std::string error;
    const rt::Template* tmpl = rt::Template::find("Player/Player", &error);
    ASSERT_NE(tmpl, nullptr) << error;
    const rt::InstantiateResult made = rt::instantiate(level.world, *tmpl, nullptr, rt::Vec3{0, 2, 0});
    ASSERT_TRUE(made) << made.error;
    Player* hero = made.root->get<Player>();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->standUpCollider.get(), made.root->findChild("StandUp"));
    hero->IPlay();
    // One second of frames for the two-unit drop from y = 2.
    level.step(60);
    EXPECT_TRUE(hero->isGrounded());
    EXPECT_NEAR(made.root->position().y, 0, 1e-3f);  // the feet are the entity's origin
    EXPECT_EQ(hero->Health, 100);
    EXPECT_EQ(made.root->layer(), rt::Layers::index("Player"));
}

// A key press reaches the run speed through the character's own smoothing only: 90 % within 0.2 s
// of the press plus the frame the key takes to be read, and the same from a standing start leftwards.
TEST(PlayerTemplate, AKeyPressReachesNinetyPercentOfTheRunSpeedWithinAFifthOfASecond) {
    TestLevel level;
    rt::registerRenderBehaviours();
    // The floor reaches 100 units either side of the start, so neither run leaves it.
    level.box({0, -0.5f}, {200, 1});
    level.bridge();
    std::string error;
    const rt::Template* tmpl = rt::Template::find("Player/Player", &error);
    ASSERT_NE(tmpl, nullptr) << error;
    const rt::InstantiateResult made = rt::instantiate(level.world, *tmpl, nullptr, rt::Vec3{0, 0, 0});
    ASSERT_TRUE(made) << made.error;
    Player* hero = made.root->get<Player>();
    ASSERT_NE(hero, nullptr);
    hero->IPlay();
    // Half a second to settle, so that the first press is timed from standing still.
    level.step(30);
    for (const SDL_Scancode key : {SDL_SCANCODE_RIGHT, SDL_SCANCODE_A}) {
        SCOPED_TRACE(SDL_GetScancodeName(key));
        level.key(key, true);
        int frames = 0;
        // The cap ends the loop for a character that never gets up to speed; 60 frames are a full
        // second, which then fails the limit below.
        while (frames < 60 && std::fabs(hero->velocity.x) < 0.9f * hero->moveSpeed) {
            level.step();
            ++frames;
        }
        // The limit is 0.2 + 0.0167 s: 13 frames (0.2167 s) pass and 14 (0.2333 s) do not. The
        // extra 1e-4 absorbs float rounding at exactly 13.
        EXPECT_LE(frames * TestLevel::kFrame, 0.2f + TestLevel::kFrame + 1e-4f) << frames << " frames";
        level.key(key, false);
        level.step(30);
        // This also guarantees that the second key starts from rest, as its timing assumes.
        EXPECT_EQ(hero->velocity.x, 0) << "stops at once when let go";
    }
}

TEST(PlayerTemplate, TheHealthBarShrinksTowardsItsLeftEdge) {
    TestLevel level;
    rt::registerRenderBehaviours();
    Player& hero = level.hero({0, 0});
    std::string error;
    const rt::Template* tmpl = rt::Template::find("Player/HealthBar", &error);
    ASSERT_NE(tmpl, nullptr) << error;
    const rt::InstantiateResult made = rt::instantiate(level.world, *tmpl);
    ASSERT_TRUE(made) << made.error;
    const rt::Entity* fill = made.root->findChild("Fill");
    // Fill carries the scale and Bar is its child, so scaling Fill also moves Bar's centre.
    // Finding Fill/Bar implies that Fill exists, hence the single null check.
    const rt::Entity* bar = made.root->findChild("Fill/Bar");
    ASSERT_NE(bar, nullptr);
    level.step();
    EXPECT_FLOAT_EQ(fill->localScale().x, 1);
    // 60 off a maximum of 100 leaves 40, so the fill's x scale must become 0.4 after the next
    // frame.
    hero.TakeDamage(60, {}, nullptr, {});
    level.step();
    EXPECT_EQ(fill->localScale(), (rt::Vec3{0.4f, 1, 1}));
    // The bar is one unit wide: its left edge stays at -0.5 while its centre moves in.
    EXPECT_NEAR(bar->position().x - 0.5f * 0.4f, -0.5f, 1e-5f);
}

}  // namespace

namespace {

TEST(PlayerTemplate, TheLevelControlsBindTheDefaultKeysAndTheMenusButtons) {
    TestLevel level;
    // The tree is Menus/Controller with Jump and Shoot, and Menus/GUI with the two dart buttons;
    // GUI is made a sibling of Controller through controller.parent().
    rt::Entity& controller = level.world.create("Controller", &level.world.create("Menus"));
    rt::Entity& jump = level.world.create("Jump", &controller);
    rt::Entity& shoot = level.world.create("Shoot", &controller);
    rt::Entity& hud = level.world.create("GUI", controller.parent());
    rt::Entity& dart = level.world.create("DartSkill", &hud);
    rt::Entity& powerDart = level.world.create("PowerDartSkill", &hud);
    std::string error;
    const rt::Template* tmpl = rt::Template::find("Player/Controls", &error);
    ASSERT_NE(tmpl, nullptr) << error;
    // No frame is stepped after this, so the buttons must already be bound when instantiation
    // returns.
    const rt::InstantiateResult made = rt::instantiate(level.world, *tmpl);
    ASSERT_TRUE(made) << made.error;
    const DefaultValueKeyboard* keys = made.root->get<DefaultValueKeyboard>();
    ASSERT_NE(keys, nullptr);
    EXPECT_EQ(keys->keyJump, SDL_SCANCODE_SPACE);
    EXPECT_EQ(keys->keyShot, SDL_SCANCODE_J);
    EXPECT_EQ(keys->keyThrow, SDL_SCANCODE_K);
    EXPECT_EQ(keys->keyPause, SDL_SCANCODE_ESCAPE);
    EXPECT_EQ(keys->keyDart, SDL_SCANCODE_L);
    EXPECT_EQ(keys->keyPowerDart, SDL_SCANCODE_O);
    EXPECT_EQ(keys->keyMelee, SDL_SCANCODE_H);
    ASSERT_EQ(ControllerInput::Instance, made.root->get<ControllerInput>());
    EXPECT_EQ(ControllerInput::Instance->btnJump.get(), &jump);
    EXPECT_EQ(ControllerInput::Instance->btnRange.get(), &shoot);
    EXPECT_EQ(ControllerInput::Instance->btnDart.get(), &dart);
    EXPECT_EQ(ControllerInput::Instance->btnPowerDart.get(), &powerDart);
}

}  // namespace
