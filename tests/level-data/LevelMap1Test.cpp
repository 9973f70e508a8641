// Level Map 1 as a player meets it: the keyboard script in level1-finish.input must carry the
// character from the start point to the finish flag, and the steep face must stop a walk.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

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
#include "runtime/input/InputScript.h"
#include "runtime/physics/Collider.h"
#include "runtime/physics/Physics.h"
#include "runtime/physics/PhysicsRegistration.h"
#include "runtime/render/RenderRegistration.h"
#include "runtime/store/PrefsStore.h"
#include "session/GameFinishFlag.h"
#include "session/GameManager.h"
#include "session/SessionRegistration.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Heights of the map's surfaces, in world units.
constexpr float kHillTop = 14;
constexpr float kBridgeTop = 11;
constexpr float kLowerGround = 8;
constexpr float kLowestGround = 5;    // the start and the finish run: anything lower is the pit
constexpr float kSteepFaceFoot = 35;  // x where the steep face leaves the ground it blocks

/// Remembers the tags of the triggers the character touches, whatever reacts to them.
class TouchedTriggers final : public rt::Behaviour {
public:
    void onTriggerEnter(rt::Collider& other) override { tags.push_back(other.entity().tag()); }
    bool touched(const std::string& tag) const { return std::find(tags.begin(), tags.end(), tag) != tags.end(); }

    std::vector<std::string> tags;
};

/// The level scene in small: the session, the input bridge with the default keys, the map and the
/// character template, stepped at 1/60 s from a fresh saved progress.
class LevelMap1 : public ::testing::Test {
protected:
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
        place("LevelMap/Final Level/Level Map 1");
        place("Player/Player");
        hero = world.findObjectOfType<Player>();
        ASSERT_NE(hero, nullptr);
        touched = &hero->entity().add<TouchedTriggers>();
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
        DefaultValueKeyboard& keys = e.add<DefaultValueKeyboard>();
        keys.keyJump = SDL_SCANCODE_SPACE;
        keys.keyShot = SDL_SCANCODE_J;
        keys.keyThrow = SDL_SCANCODE_K;
        keys.keyPause = SDL_SCANCODE_ESCAPE;
        e.add<ControllerInput>();
    }

    void play(const std::string& scriptFile) {
        std::string error;
        auto script = rt::InputScript::load(scriptFile, error);
        ASSERT_TRUE(script) << error;
        input->play(std::move(*script));
    }

    rt::Vec2 feet() const { return hero->entity().position().xy(); }

    rt::World world;
    rt::Input* input = nullptr;
    GameManager* session = nullptr;
    Player* hero = nullptr;
    TouchedTriggers* touched = nullptr;
};

TEST_F(LevelMap1, TheKeyboardScriptReachesTheFlag) {
    play(std::string(LEVEL_DATA_DIR) + "/level1-finish.input");
    const rt::Entity* start = world.findByTag("StartPoint");
    ASSERT_NE(start, nullptr);
    world.step(kFrame);
    EXPECT_NEAR(feet().x, start->position().x, 1e-4f) << "the session puts the character at the start point";
    EXPECT_NEAR(feet().y, start->position().y, 0.05f);

    float highest = feet().y;
    bool droppedThroughTheBridge = false;
    for (int frame = 2; frame <= 60 * 60 && session->State != GameState::Finish; ++frame) {
        const rt::Vec2 before = feet();
        world.step(kFrame);
        ASSERT_GT(feet().y, kLowestGround - 0.5f) << "fell into the pit at frame " << frame << ", x " << feet().x;
        highest = std::max(highest, feet().y);
        // Under the bridge from above: only a drop through the planks gets there.
        if (before.y >= kBridgeTop - 0.1f && feet().y < kBridgeTop - 0.1f && feet().x > 47 && feet().x < 55)
            droppedThroughTheBridge = true;
    }
    EXPECT_EQ(session->State, GameState::Finish) << "stopped at x " << feet().x << ", y " << feet().y;
    EXPECT_GE(highest, kHillTop - 0.01f) << "the way leads over the hill";
    EXPECT_TRUE(droppedThroughTheBridge);
    EXPECT_TRUE(touched->touched("Checkpoint")) << "the checkpoint lies on the way";
    EXPECT_FALSE(touched->touched("DeadZone"));
}

TEST_F(LevelMap1, RunningIntoThePitMeetsTheDeadZone) {
    input->inject(rt::InputEvent::key(SDL_SCANCODE_RIGHT, true));
    for (int frame = 0; frame < 15 * 60 && !touched->touched("DeadZone"); ++frame) world.step(kFrame);
    EXPECT_TRUE(touched->touched("DeadZone")) << "ended at x " << feet().x << ", y " << feet().y;
}

TEST_F(LevelMap1, TheSteepFaceStopsAWalkAtItsFoot) {
    world.step(kFrame);
    hero->entity().setPosition(rt::Vec2{31, 8});  // at the checkpoint, facing the face
    input->inject(rt::InputEvent::key(SDL_SCANCODE_RIGHT, true));
    for (int frame = 0; frame < 6 * 60; ++frame) world.step(kFrame);
    EXPECT_LT(feet().x, kSteepFaceFoot + 1) << "walked up the steep face";
    EXPECT_LT(feet().y, kLowerGround + 2.5f);
    EXPECT_TRUE(hero->controller->collisions.below) << "it stands at the foot, free to jump to the planks";
}

}  // namespace
