// Level Map 1 as a player meets it: the keyboard script in level1-finish.input must carry the
// character from the start point to the finish flag with the camera inside its limits, the steep
// face must stop a walk, and the spikes must hurt, kill and send a continue back to the checkpoint.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "tests/level-data/LevelScene.h"
#include "player/Controller2D.h"
#include "player/Player.h"
#include "player/camera/CameraFollow.h"
#include "player/camera/CameraLookPoint.h"
#include "runtime/core/Entity.h"
#include "runtime/core/World.h"
#include "runtime/input/Input.h"
#include "runtime/input/InputScript.h"
#include "runtime/physics/Collider.h"
#include "runtime/render/Camera.h"
#include "session/GameFinishFlag.h"
#include "session/GameManager.h"
#include "session/GlobalValue.h"
#include "world/SpawnSystemHelper.h"

namespace {

// Heights of the map's surfaces, in world units.
constexpr float kHillTop = 14;
constexpr float kBridgeTop = 11;
constexpr float kLowerGround = 8;
constexpr float kLowestGround = 5;    // the start and the finish run: anything lower is the pit
constexpr float kSteepFaceFoot = 35;  // x where the steep face leaves the ground it blocks
constexpr float kSpikesRight = 49;    // under the bridge's left end, at the foot of the hill
constexpr float kSecondCheckpoint = 58;
constexpr int kPooledCopies = 20;     // of each effect and bullet, as the level scene preloads

/// Remembers the tags and names of the triggers the character touches, whatever reacts to them.
class TouchedTriggers final : public rt::Behaviour {
public:
    void onTriggerEnter(rt::Collider& other) override {
        tags.push_back(other.entity().tag());
        names.push_back(other.entity().name());
    }
    bool touched(const std::string& tag) const { return std::find(tags.begin(), tags.end(), tag) != tags.end(); }
    bool touchedNamed(const std::string& name) const {
        return std::find(names.begin(), names.end(), name) != names.end();
    }

    std::vector<std::string> tags;
    std::vector<std::string> names;
};

/// Level Map 1 with the level camera and the character, as "Level 1" places them.
class LevelMap1 : public LevelScene {
protected:
    void SetUp() override {
        LevelScene::SetUp();
        // The parts of "Level 1" that the fight needs: the session's layers, the effect pool and the gun.
        session->playerLayer = rt::Layers::mask({"Player"});
        session->enemyLayer = rt::Layers::mask({"Enemies"});
        auto& pool = world.create("Pool").add<SpawnSystemHelper>();
        for (const char* fx : {"Weapons/Bullet", "Weapons/HitSpark", "Weapons/Explosion"})
            pool.PreloadObject({rt::Template::find(fx)}, kPooledCopies);
        place("Weapons/GunManager");
        place("Level/LevelCamera");
        place("LevelMap/Final Level/Level Map 1");
        place("Player/Player");
        hero = world.findObjectOfType<Player>();
        ASSERT_NE(hero, nullptr);
        touched = &hero->entity().add<TouchedTriggers>();
        follow = world.findObjectOfType<CameraFollow>();
        ASSERT_NE(follow, nullptr);
    }

    void play(const std::string& scriptFile) {
        std::string error;
        auto script = rt::InputScript::load(scriptFile, error);
        ASSERT_TRUE(script) << error;
        input->play(std::move(*script));
    }

    rt::Vec2 feet() const { return hero->entity().position().xy(); }
    float cameraX() const { return follow->entity().position().x; }
    float cameraSize() const { return follow->camera->orthographicSize; }

    /// Steps until `done` holds or `seconds` of game time passed; the frames stepped.
    template <class Done> int stepUntil(Done done, float seconds) {
        int frames = 0;
        for (; frames < static_cast<int>(seconds * 60) && !done(); ++frames) world.step(kFrame);
        return frames;
    }

    Player* hero = nullptr;
    TouchedTriggers* touched = nullptr;
    CameraFollow* follow = nullptr;
};

TEST_F(LevelMap1, TheKeyboardScriptReachesTheFlag) {
    play(std::string(LEVEL_DATA_DIR) + "/level1-finish.input");
    const rt::Entity* start = world.findByTag("StartPoint");
    ASSERT_NE(start, nullptr);
    world.step(kFrame);
    EXPECT_NEAR(feet().x, start->position().x, 1e-4f) << "the session puts the character at the start point";
    EXPECT_NEAR(feet().y, start->position().y, 0.05f);

    float highest = feet().y;
    float smallestView = cameraSize();
    float furthestView = cameraX();
    bool droppedThroughTheBridge = false;
    for (int frame = 2; frame <= 60 * 60 && session->State != GameState::Finish; ++frame) {
        const rt::Vec2 before = feet();
        world.step(kFrame);
        ASSERT_GT(feet().y, kLowestGround - 0.5f) << "fell into the pit at frame " << frame << ", x " << feet().x;
        const float halfWidth = follow->CameraHalfWidth();
        ASSERT_GE(cameraX(), follow->limitLeft + halfWidth - 1e-3f) << "shows left of the level at frame " << frame;
        ASSERT_LE(cameraX(), follow->limitRight - halfWidth + 1e-3f) << "shows right of the level at frame " << frame;
        smallestView = std::min(smallestView, cameraSize());
        furthestView = std::max(furthestView, cameraX());
        highest = std::max(highest, feet().y);
        // Under the bridge from above: only a drop through the planks gets there.
        if (before.y >= kBridgeTop - 0.1f && feet().y < kBridgeTop - 0.1f && feet().x > 47 && feet().x < 55)
            droppedThroughTheBridge = true;
    }
    EXPECT_EQ(session->State, GameState::Finish) << "stopped at x " << feet().x << ", y " << feet().y;
    EXPECT_GE(highest, kHillTop - 0.01f) << "the way leads over the hill";
    EXPECT_TRUE(droppedThroughTheBridge);
    EXPECT_TRUE(touched->touchedNamed("Checkpoint")) << "the first checkpoint lies on the way";
    EXPECT_TRUE(touched->touchedNamed("Checkpoint 2")) << "so does the second";
    EXPECT_NEAR(session->currentCheckpoint.x, kSecondCheckpoint, 1e-3f);
    EXPECT_FALSE(touched->touched("DeadZone"));
    EXPECT_FALSE(touched->touchedNamed("Spikes")) << "the spikes lie off the way";
    EXPECT_LT(hero->Health, hero->maxHealth) << "the enemies on the way hurt a character that runs and shoots";
    EXPECT_GT(hero->Health, 0) << "and it fought its way through";
    EXPECT_FALSE(hero->isDead);
    EXPECT_LT(smallestView, 5.0f) << "the camera zooms in under the bridge";
    EXPECT_GT(furthestView, 80) << "the camera follows to the flag";
    const CameraLookPoint* look = world.findObjectOfType<CameraLookPoint>();
    ASSERT_NE(look, nullptr);
    EXPECT_TRUE(look->isWorked) << "the camera showed the flag";
}

// The bee that patrols over the start finds a character that never moves and stings it to death.
TEST_F(LevelMap1, ACharacterThatStandsStillDies) {
    world.step(kFrame);
    session->StartGame();
    const rt::Vec2 start = feet();
    stepUntil([&] { return hero->isDead; }, 60);
    EXPECT_TRUE(hero->isDead);
    EXPECT_NEAR(feet().x, start.x, 0.5f) << "where it stood";
}

// From the second checkpoint back left under the bridge onto the spikes, holding Left: each hit
// that leaves health gives a short invulnerability, the third kills, and with the coins for it a
// continue puts the character back at that checkpoint, invulnerable a while longer.
TEST_F(LevelMap1, DeathOnTheSpikesAndAContinueRespawnAtTheSecondCheckpoint) {
    GlobalValue::SavedCoins(session->continueCoinCost);
    world.step(kFrame);
    hero->entity().setPosition(rt::Vec2{kSecondCheckpoint + 2, kLowerGround});
    input->inject(rt::InputEvent::key(SDL_SCANCODE_LEFT, true));
    const int toTheSpikes = stepUntil([&] { return hero->Health < hero->maxHealth; }, 10);
    ASSERT_LT(hero->Health, hero->maxHealth) << "never hurt; ended at x " << feet().x << ", y " << feet().y;
    EXPECT_TRUE(touched->touchedNamed("Checkpoint 2")) << "passed the checkpoint on the way";
    EXPECT_LT(feet().x, kSpikesRight + 1);
    EXPECT_TRUE(hero->isBlinking);
    const int invulnerable = stepUntil([&] { return !hero->isBlinking; }, 2);
    EXPECT_NEAR(invulnerable * kFrame, 0.4f, 2 * kFrame) << "after " << toTheSpikes << " frames to the spikes";

    stepUntil([&] { return session->State != GameState::Playing; }, 10);
    ASSERT_EQ(session->State, GameState::Waiting) << "health " << hero->Health << ", the continue offer opens";
    EXPECT_TRUE(hero->isDead);

    input->inject(rt::InputEvent::key(SDL_SCANCODE_LEFT, false));
    session->Continue();
    world.step(kFrame);
    EXPECT_NEAR(feet().x, kSecondCheckpoint, 0.05f);
    EXPECT_NEAR(feet().y, kLowerGround, 0.05f);
    EXPECT_EQ(hero->Health, hero->maxHealth);
    const int respawnBlink = 1 + stepUntil([&] { return !hero->isBlinking; }, 3);
    EXPECT_NEAR(respawnBlink * kFrame, 1.4f, 2 * kFrame);
    stepUntil([&] { return session->State == GameState::Playing; }, 1);
    EXPECT_EQ(session->State, GameState::Playing);
}

TEST_F(LevelMap1, APitDeathAndAContinueRespawnAtTheFirstCheckpoint) {
    constexpr rt::Vec2 checkpoint{30.5f, 8};  // on the ground by the steep face
    constexpr float pitTop = 2.5f;             // the dead zone's upper edge
    GlobalValue::SavedCoins(session->continueCoinCost);
    session->groundLayer = rt::Layers::mask({"Ground"});
    world.step(kFrame);
    session->StartGame();
    hero->entity().setPosition(checkpoint + rt::Vec2{0.5f, 0});  // touching the checkpoint
    world.step(kFrame);
    EXPECT_NEAR(session->currentCheckpoint.x, checkpoint.x, 1e-4f);
    EXPECT_NEAR(session->currentCheckpoint.y, checkpoint.y, 0.05f) << "the ground under the checkpoint";

    input->inject(rt::InputEvent::key(SDL_SCANCODE_LEFT, true));
    stepUntil([&] { return hero->isDead; }, 10);
    ASSERT_TRUE(hero->isDead) << "ended at x " << feet().x << ", y " << feet().y;
    EXPECT_LT(feet().y, pitTop + 0.1f) << "died in the pit";
    EXPECT_EQ(session->State, GameState::Waiting) << "the coins pay for the continue offer";
    EXPECT_FALSE(hero->isPlaying);
    input->inject(rt::InputEvent::key(SDL_SCANCODE_LEFT, false));

    session->Continue();
    EXPECT_FALSE(hero->isDead);
    EXPECT_EQ(hero->Health, hero->maxHealth);
    EXPECT_TRUE(hero->isBlinking);
    EXPECT_NEAR(feet().x, session->currentCheckpoint.x, 1e-4f);
    EXPECT_NEAR(feet().y, session->currentCheckpoint.y, 1e-4f);

    stepUntil([&] { return session->State == GameState::Playing; }, 3);
    EXPECT_EQ(session->State, GameState::Playing);
    EXPECT_NEAR(feet().x, checkpoint.x, 0.2f) << "it stands where it came back";
    EXPECT_NEAR(feet().y, checkpoint.y, 0.05f);
    EXPECT_TRUE(hero->controller->collisions.below);
}

TEST_F(LevelMap1, FallingOutOfTheViewEndsTheLife) {
    world.step(kFrame);
    session->StartGame();
    hero->entity().setPosition(rt::Vec2{10, -2});  // under the map, far from the pit's dead zone
    stepUntil([&] { return hero->isDead; }, 5);
    EXPECT_TRUE(hero->isDead);
    EXPECT_FALSE(touched->touched("DeadZone"));
    EXPECT_NE(session->State, GameState::Playing);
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

// Down and jump pressed in the same frame on the bridge's planks: the character drops through at once,
// as a keyboard or pad player presses them, and does not jump.
TEST_F(LevelMap1, DownAndJumpInTheSameFrameDropThroughTheBridge) {
    struct Case {
        const char* what;
        rt::InputEvent down, jump;
    };
    const Case cases[] = {
        {"keys", rt::InputEvent::key(SDL_SCANCODE_DOWN, true), rt::InputEvent::key(SDL_SCANCODE_SPACE, true)},
        {"pad", rt::InputEvent::padButton(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true),
         rt::InputEvent::padButton(SDL_CONTROLLER_BUTTON_A, true)},
    };
    world.step(kFrame);
    session->StartGame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hero->entity().setPosition(rt::Vec2{51, kBridgeTop + 0.05f});
        stepUntil([] { return false; }, 0.25f);
        ASSERT_NEAR(feet().y, kBridgeTop, 0.05f) << "stands on the bridge";
        input->inject(c.down);
        input->inject(c.jump);
        float highest = feet().y;
        for (int frame = 0; frame < 20; ++frame) {
            world.step(kFrame);
            highest = std::max(highest, feet().y);
        }
        EXPECT_LT(feet().y, kBridgeTop - 0.5f) << "still on the planks";
        EXPECT_LT(highest, kBridgeTop + 0.01f) << "jumped instead of dropping";
        for (const rt::InputEvent& e : {c.down, c.jump}) {
            rt::InputEvent up = e;
            up.down = false;
            input->inject(up);
        }
        world.step(kFrame);
    }
}

}  // namespace
