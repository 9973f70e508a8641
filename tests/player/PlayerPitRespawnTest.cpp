// Level Map 1's pit and checkpoint as the character meets them: a run into the pit ends the life,
// and a paid continue puts the character back at the checkpoint it touched.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "player/Controller2D.h"
#include "player/ControllerInput.h"
#include "player/DefaultValueKeyboard.h"
#include "player/Player.h"
#include "player/PlayerRegistration.h"
#include "runtime/core/Entity.h"
#include "runtime/core/World.h"
#include "runtime/data/Instantiate.h"
#include "runtime/data/LayerFile.h"
#include "runtime/data/Template.h"
#include "runtime/input/Input.h"
#include "runtime/physics/Physics.h"
#include "runtime/physics/PhysicsRegistration.h"
#include "runtime/render/RenderRegistration.h"
#include "runtime/store/PrefsStore.h"
#include "session/GameManager.h"
#include "session/GlobalValue.h"
#include "session/SessionRegistration.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr rt::Vec2 kCheckpoint{30.5f, 8};  // where the map puts it, on the ground by the steep face
constexpr float kPitTop = 2.5f;             // the dead zone's upper edge

/// The level scene in small: the session, the input bridge with the default keys, the map and the
/// character template, with enough saved coins for a continue.
class PlayerPitRespawnTest : public ::testing::Test {
protected:
    // Runs once before the tests. The layer names and behaviour types have to be known before
    // SetUp asks for the "Ground" layer and builds templates that use them.
    static void SetUpTestSuite() {
        std::string error;
        ASSERT_TRUE(rt::loadLayerFile(std::string(PLATFORMER_ASSETS_DIR) + "/layers.json", error)) << error;
        rt::registerPhysicsBehaviours();
        rt::registerRenderBehaviours();
        registerSessionBehaviours();
        registerPlayerBehaviours();
    }

    void SetUp() override {
        rt::PrefsStore::close();
        world.addSystem(std::make_unique<rt::Physics>());
        input = &world.addSystem(std::make_unique<rt::Input>());
        session = &world.create("GameManager").add<GameManager>();
        bridge();
        // A failed ASSERT inside place leaves only that helper, not SetUp, so the null check on
        // hero below is what stops a test without a character.
        place("LevelMap/Final Level/Level Map 1");
        place("Player/Player");
        hero = world.findObjectOfType<Player>();
        ASSERT_NE(hero, nullptr);
        session->groundLayer = rt::Layers::mask({"Ground"});
        // Exactly the price of one continue, so the first death leads to the offer and not
        // straight to the end of the game.
        GlobalValue::SavedCoins(session->continueCoinCost);
        // One step runs between placing the scene and StartGame, so play begins on a world that
        // has already been updated once.
        world.step(kFrame);
        session->StartGame();
    }
    void TearDown() override { rt::PrefsStore::close(); }

    void place(const char* resourcePath) {
        std::string error;
        const rt::Template* t = rt::Template::find(resourcePath, &error);
        ASSERT_NE(t, nullptr) << error;
        const rt::InstantiateResult r = rt::instantiate(world, *t);
        ASSERT_TRUE(r) << r.error;
    }

    void bridge() {
        rt::Entity& e = world.create("Input");
        // Sets only the action keys; the left arrow used by the test is not among them.
        DefaultValueKeyboard& keys = e.add<DefaultValueKeyboard>();
        keys.keyJump = SDL_SCANCODE_SPACE;
        keys.keyShot = SDL_SCANCODE_J;
        keys.keyThrow = SDL_SCANCODE_K;
        keys.keyPause = SDL_SCANCODE_ESCAPE;
        e.add<ControllerInput>();
    }

    // Stops silently when time runs out, so callers have to check the condition again afterwards.
    // The seconds become whole frames: 3 gives 180.
    template <class Done> void stepUntil(Done done, float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60) && !done(); ++frame) world.step(kFrame);
    }

    // Takes the entity's own position as the feet, which lets it be compared directly with the
    // checkpoint's ground height.
    rt::Vec2 feet() const { return hero->entity().position().xy(); }

    // The world owns the input system and the entities, so the raw pointers below are valid only
    // as long as it lives.
    rt::World world;
    rt::Input* input = nullptr;
    GameManager* session = nullptr;
    Player* hero = nullptr;
};

TEST_F(PlayerPitRespawnTest, APitDeathAndAContinueRespawnAtTheCheckpoint) {
    // Half a unit to the right of the checkpoint is still touching it, and one step is enough for
    // the session to record it.
    hero->entity().setPosition(kCheckpoint + rt::Vec2{0.5f, 0});  // touching the checkpoint
    world.step(kFrame);
    EXPECT_NEAR(session->currentCheckpoint.x, kCheckpoint.x, 1e-4f);
    EXPECT_NEAR(session->currentCheckpoint.y, kCheckpoint.y, 0.05f) << "the ground under the checkpoint";

    // The key is held, not tapped: the character keeps running left until it drops into the pit,
    // with 10 s allowed for it.
    input->inject(rt::InputEvent::key(SDL_SCANCODE_LEFT, true));
    stepUntil([&] { return hero->isDead; }, 10);
    ASSERT_TRUE(hero->isDead) << "ended at x " << feet().x << ", y " << feet().y;
    EXPECT_LT(feet().y, kPitTop + 0.1f) << "died in the pit";
    EXPECT_EQ(session->State, GameState::Waiting) << "the coins pay for the continue offer";
    EXPECT_FALSE(hero->isPlaying);
    // Released before the continue; a key still held would send the character left again as soon
    // as it came back.
    input->inject(rt::InputEvent::key(SDL_SCANCODE_LEFT, false));

    session->Continue();
    EXPECT_FALSE(hero->isDead);
    EXPECT_EQ(hero->Health, hero->maxHealth);
    EXPECT_TRUE(hero->isBlinking);
    // Checked before any step, so Continue itself has to move the character, and to the recorded
    // checkpoint, not to where it first stood half a unit away.
    EXPECT_NEAR(feet().x, session->currentCheckpoint.x, 1e-4f);
    EXPECT_NEAR(feet().y, session->currentCheckpoint.y, 1e-4f);

    // The session does not return to Playing at once, so up to 3 s are allowed. The checks that
    // follow make sure the character stayed on the ground meanwhile and neither fell nor drifted.
    stepUntil([&] { return session->State == GameState::Playing; }, 3);
    EXPECT_EQ(session->State, GameState::Playing);
    EXPECT_NEAR(feet().x, kCheckpoint.x, 0.2f) << "it stands where it came back";
    EXPECT_NEAR(feet().y, kCheckpoint.y, 0.05f);
    EXPECT_TRUE(hero->controller->collisions.below);
}

}  // namespace
