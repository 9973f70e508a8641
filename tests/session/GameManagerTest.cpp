/*
 * Checks the rules of a play session through GameManager: starting, dying, continuing, finishing,
 * and what it tells the character, menus, input and camera. Fakes stand in for those peers and log
 * the calls they receive, so tests compare the state, the logs and the saved values in
 * GlobalValue. The Session fixture sets up a scene and runs one frame before each test; tests
 * based on ProgressTest directly build their own world because they need another scene. Delays are
 * measured by stepping the world in frames of a sixtieth of a second.
 */
#include <memory>

#include "runtime/core/Log.h"
#include "runtime/core/TypeRegistry.h"
#include "runtime/core/World.h"
#include "runtime/data/Template.h"
#include "runtime/input/Input.h"
#include "runtime/physics/BoxCollider2D.h"
#include "runtime/physics/Physics.h"
#include "runtime/render/Camera.h"
#include "session/CharacterHolder.h"
#include "session/DefaultValue.h"
#include "session/DeveloperShortcuts.h"
#include "session/GameFinishFlag.h"
#include "session/ISessionFloatingText.h"
#include "session/GameManager.h"
#include "tests/session/ProgressFixture.h"
#include "tests/session/SessionFakes.h"

namespace {

constexpr float frame = 1.0f / 60.0f;

/// A level scene: the character, menus, input bridge and session, one frame in.
class Session : public ProgressTest {
protected:
    // The session is made last and the frame is run at the end, so the peers exist by the time it
    // first runs. No play has begun yet: tests that need it call StartGame().
    void SetUp() override {
        ProgressTest::SetUp();
        rt::TypeRegistry::global().add<FakeCharacter>("FakeCharacter");
        character = &world.create("Player").add<FakeCharacter>();
        menus = &world.create("Menus").add<FakeMenus>();
        input = &world.create("Input").add<FakeInput>();
        session = &world.create("GameManager").add<GameManager>();
        world.step(frame);
    }
    void seconds(float s) {
        // Adding a half rounds to the nearest frame, so a quotient just under a whole number loses
        // none: 0.9 seconds are 54 frames.
        for (int i = 0, n = static_cast<int>(s / frame + 0.5f); i < n; ++i) world.step(frame);
    }

    rt::World world;
    FakeCharacter* character = nullptr;
    FakeMenus* menus = nullptr;
    FakeInput* input = nullptr;
    GameManager* session = nullptr;
};

/// Makes a new listener when play begins.
class SpawningListener final : public rt::Behaviour, public IListener {
public:
    Listener* spawned = nullptr;
    // Adds a listener while the broadcast is still going on, which must neither upset it nor let
    // the newcomer hear it.
    void IPlay() override { spawned = &world().create("Late").add<Listener>(); }
};

TEST_F(Session, BroadcastReachesEveryBehaviourOfActiveEntitiesOnly) {
    auto& inactiveEntity = world.create("Asleep");
    auto& asleep = inactiveEntity.add<Listener>();
    inactiveEntity.setActive(false);
    auto& disabled = world.create("Disabled").add<Listener>();
    disabled.setEnabled(false);
    auto& spawner = world.create("Spawner").add<SpawningListener>();

    session->StartGame();

    EXPECT_EQ(session->State, GameState::Playing);
    EXPECT_EQ(character->log.count("IPlay"), 1);
    EXPECT_EQ(disabled.log.count("IPlay"), 1) << "a disabled behaviour of an active entity still hears";
    EXPECT_TRUE(asleep.log.calls.empty());
    ASSERT_NE(spawner.spawned, nullptr);
    // The newcomer begins to listen with the next broadcast, so its log has to be empty here.
    EXPECT_TRUE(spawner.spawned->log.calls.empty()) << "made during the broadcast";
}

// A way to die and its expected outcome: either the offer to continue, with Kill sent to the
// character, or the end of the game, with IGameOver.
struct Death {
    const char* name;
    int coins;
    bool forced;
    GameState state;
    int kills, gameOvers;
    const char* menuCall;
    int livesAfter;
};

// GoogleTest needs the parameter interface added separately, as Session is not itself a
// parameterised fixture.
class SessionDeath : public Session, public ::testing::WithParamInterface<Death> {};

TEST_P(SessionDeath, OpensTheOfferOrEndsTheGame) {
    const Death& c = GetParam();
    GlobalValue::SavedCoins(c.coins);
    // Set to a value other than the 6 that an ended game leaves, so both keeping and resetting the
    // lives can be seen.
    GlobalValue::SaveLives(2);
    session->StartGame();
    session->GameOver(c.forced);

    EXPECT_EQ(session->State, c.state);
    EXPECT_EQ(character->log.count("Kill"), c.kills);
    EXPECT_EQ(character->log.count("IGameOver"), c.gameOvers);
    EXPECT_EQ(menus->log.count(c.menuCall), 1);
    EXPECT_EQ(GlobalValue::SaveLives(), c.livesAfter);
    EXPECT_EQ(GlobalValue::Attempt(), 1);
    EXPECT_FALSE(input->shooting);
    EXPECT_EQ(input->stops, 1);
}

// The offer needs at least 100 coins: 100 opens it and 99 does not. A forced death ends the game
// even with 500. The names become part of the test names, so they may hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, SessionDeath,
                         ::testing::Values(Death{"EnoughCoins", 100, false, GameState::Waiting, 1, 0, "OpenSaveMe", 2},
                                           Death{"TooFewCoins", 99, false, GameState::Dead, 0, 1, "GameOver", 6},
                                           Death{"Forced", 500, true, GameState::Dead, 0, 1, "GameOver", 6}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(Session, AFinalGameOverLeavesTheLivesANewSaveStartsWith) {
    world.create("Defaults").add<DefaultValue>();
    DefaultValue::WriteFirstRunDefaults();
    const int newSaveLives = GlobalValue::SaveLives();
    // Four more than a new save has, so the check fails if the lives are merely left alone.
    GlobalValue::SaveLives(newSaveLives + 4);
    GlobalValue::SavedCoins(0);
    session->StartGame();
    session->GameOver(false);
    ASSERT_EQ(session->State, GameState::Dead);
    EXPECT_EQ(GlobalValue::SaveLives(), newSaveLives);
}

TEST_F(Session, TwoLethalEventsInOneFrameCountOneAttempt) {
    // With 100 coins the first call opens the offer, with 0 it ends the game. In both cases the
    // second call must do nothing.
    for (int coins : {100, 0}) {
        SCOPED_TRACE(coins);
        GlobalValue::Attempt(0);
        GlobalValue::SavedCoins(coins);
        // Set directly, because the first pass leaves the session waiting. The attempts and the
        // character's log are cleared for the same reason.
        session->State = GameState::Playing;
        character->log.calls.clear();
        session->GameOver(false);
        session->GameOver(false);
        EXPECT_EQ(GlobalValue::Attempt(), 1);
        // The sum covers both outcomes: one Kill or one IGameOver, but not both.
        EXPECT_EQ(character->log.count("Kill") + character->log.count("IGameOver"), 1);
    }
}

TEST_F(Session, ForcedGameOverWhileWaitingEndsTheGameWithoutAnotherAttempt) {
    GlobalValue::SavedCoins(100);
    session->StartGame();
    session->GameOver(false);
    // The first death has counted the attempt and opened the offer. This one only turns Waiting
    // into Dead.
    session->GameOver(true);
    EXPECT_EQ(session->State, GameState::Dead);
    EXPECT_EQ(character->log.count("IGameOver"), 1);
    EXPECT_EQ(GlobalValue::Attempt(), 1);
}

TEST_F(Session, ContinueRespawnsAtTheCheckpointAndPlaysAfterOneAndAHalfGameSeconds) {
    GlobalValue::SavedCoins(100);
    session->StartGame();
    // Differs from the place where the character stands, so the respawn point can only come from
    // the checkpoint.
    session->SaveCheckPoint({4, 2});
    session->GameOver(false);
    // Forgets the calls made by starting and dying, so the counts below belong to Continue()
    // alone.
    menus->log.calls.clear();

    session->Continue();
    EXPECT_EQ(character->log.count("IOnRespawn"), 1);
    EXPECT_EQ(character->respawnedAt, rt::Vec2(4, 2));
    EXPECT_EQ(menus->log.count("CloseSaveMe"), 1);

    world.time().timeScale = 0;
    // Three seconds of frames would be twice the wait, but with a time scale of 0 no game time
    // passes.
    seconds(3);
    EXPECT_EQ(session->State, GameState::Waiting) << "the wait is in game time";
    world.time().timeScale = 1;
    seconds(1.4f);
    EXPECT_EQ(session->State, GameState::Waiting);
    // 1.4 seconds were too short; 1.6 in all are past the wait of 1.5.
    seconds(0.2f);
    EXPECT_EQ(session->State, GameState::Playing);
    EXPECT_EQ(menus->log.count("ShowGUI"), 1);
}

TEST_F(Session, GameFinishRunsOnceAndFinishesAfterItsDelay) {
    session->StartGame();
    session->GameFinish(1);
    // Were this call not ignored, its delay of 0 would finish the game before the 0.9 seconds
    // below are over.
    session->GameFinish(0);
    EXPECT_EQ(session->State, GameState::Finish);
    EXPECT_EQ(character->log.count("ISuccess"), 1);
    seconds(0.9f);
    EXPECT_EQ(character->log.count("GameFinish"), 0);
    // 1.1 seconds in all, just past the delay of 1. ISuccess came at once, while GameFinish and
    // the menus' Gamefinish wait for the delay.
    seconds(0.2f);
    EXPECT_EQ(character->log.count("GameFinish"), 1);
    EXPECT_EQ(menus->log.count("Gamefinish"), 1);
}

TEST_F(Session, GameFinishWinsOverDeath) {
    // Play has not been started: a forced death takes the session to Dead from the menu state as
    // well.
    session->GameOver(true);
    ASSERT_EQ(session->State, GameState::Dead);
    session->GameFinish(0);
    EXPECT_EQ(session->State, GameState::Finish);
}

// The flag reached in mid-air over a pit: the fall out of view that follows is no death.
TEST_F(Session, DeathReportsAfterTheFinishChangeNothing) {
    for (const bool forced : {false, true}) {
        SCOPED_TRACE(forced ? "forced" : "a fall");
        // Enough for the continue offer, so its absence cannot be due to a lack of coins.
        GlobalValue::SavedCoins(500);
        session->StartGame();
        session->GameFinish(0);
        // Cleared after the finish, so that only calls caused by the death report would show.
        menus->log.calls.clear();
        session->GameOver(forced);
        EXPECT_EQ(session->State, GameState::Finish);
        EXPECT_TRUE(menus->log.calls.empty()) << "no continue offer, no game-over panel";
        EXPECT_EQ(character->log.count("Kill") + character->log.count("IGameOver"), 0);
        EXPECT_EQ(GlobalValue::Attempt(), 0);
        // Takes the session out of Finish so that the second pass can start play again. The
        // character's log is not cleared, so its zero covers both passes.
        session->State = GameState::Menu;
    }
}

TEST_F(Session, UnlockLevelOnlyFromTheHighestLevel) {
    rt::LogCapture log;
    GlobalValue::LevelHighest(3);
    // Level 2 is below the highest, 3, so nothing changes. With level 3 itself being played, the
    // highest becomes 4.
    GlobalValue::levelPlaying = 2;
    session->UnlockLevel();
    EXPECT_EQ(GlobalValue::LevelHighest(), 3) << "a replayed old level unlocks nothing";
    GlobalValue::levelPlaying = 3;
    session->UnlockLevel();
    EXPECT_EQ(GlobalValue::LevelHighest(), 4);
    EXPECT_TRUE(log.contains(rt::LogLevel::Warning, "Unlock new level"));
}

TEST_F(Session, AmmunitionIsIgnoredWhenDartsAreUnlimited) {
    GlobalValue::Bullets(1);
    session->AddBullet(2);
    EXPECT_EQ(GlobalValue::Bullets(), 3);
    // From here on darts are unlimited, so adding 2 leaves the count at 3 and logs a warning
    // instead.
    world.create("Defaults").add<DefaultValue>().defaultBulletMax = true;
    rt::LogCapture log;
    session->AddBullet(2);
    EXPECT_EQ(GlobalValue::Bullets(), 3);
    EXPECT_TRUE(log.contains(rt::LogLevel::Warning, "NO LIMIT BULLET"));
}

TEST_F(ProgressTest, GameManagerPlacesThePickedCharacterAtTheStartPoint) {
    rt::TypeRegistry::global().add<FakeCharacter>("FakeCharacter");
    // Holds the template for the whole test, as the reference below is made from its raw pointer.
    // It is declared before the world and so outlives it.
    const auto hero = rt::Template::fromJson("Hero", {{"name", "Hero"}, {"behaviours", {{{"type", "FakeCharacter"}}}}});
    store().setInt(GlobalValue::ChoosenCharacterInstanceID, 1);
    rt::World world;
    auto& holder = world.create("Holder").add<CharacterHolder>();
    holder.Characters = {rt::TemplateRef{hero.get()}};
    // Run by hand because Characters was filled only after the holder was added.
    holder.GetPickedCharacter();
    auto& placed = world.create("Player");
    placed.add<FakeCharacter>();
    // Away from the start point, so the position checked below cannot be left over from this
    // character.
    placed.setPosition(rt::Vec2{1, 1});
    world.create("Start").setTag("StartPoint");
    world.findByTag("StartPoint")->setPosition(rt::Vec2{5, 3});
    auto& session = world.create("GameManager").add<GameManager>();
    world.step(frame);

    ASSERT_NE(session.playerEntity(), nullptr);
    EXPECT_EQ(session.playerEntity()->name(), "Hero");
    EXPECT_EQ(session.playerEntity()->position().xy(), rt::Vec2(5, 3));
    EXPECT_EQ(session.currentCheckpoint, rt::Vec2(5, 3));
    EXPECT_EQ(world.findByName("Player"), nullptr) << "the scene's own character is replaced";
}

TEST_F(Session, KeyFlagAndCameraPauseReachTheGUIAndTheCamera) {
    auto& peers = world.create("Peers").add<FakeCameraAndKey>();
    session->isHasKey(true);
    EXPECT_TRUE(session->isHasKey());
    session->isHasKey(false);
    session->PauseCamera(true);
    session->PauseCamera(false);
    // The exact order matters: ending a camera pause first sends Unpause and then ToPlayer.
    EXPECT_EQ(peers.log.calls, (std::vector<std::string>{"GetKey", "UsedKey", "Pause", "Unpause", "ToPlayer"}));
    EXPECT_FALSE(session->isHasKey());
}

TEST_F(Session, FinishFlagCompletesTheLevelOnce) {
    world.addSystem(std::make_unique<rt::Physics>());
    auto& flag = world.create("Flag").add<GameFinishFlag>();
    auto& body = character->entity().add<rt::BoxCollider2D>();
    auto& stranger = world.create("Crate").add<rt::BoxCollider2D>();
    session->StartGame();
    flag.onTriggerEnter(stranger);
    EXPECT_EQ(session->State, GameState::Playing) << "only the character finishes";
    flag.onTriggerEnter(body);
    // A second touch in the same frame, before the flag has gone, must not complete the level
    // again.
    flag.onTriggerEnter(body);
    world.step(frame);
    EXPECT_EQ(session->State, GameState::Finish);
    EXPECT_EQ(character->log.count("ISuccess"), 1);
    // One frame is enough for the finish to complete, so the flag leaves no noticeable delay.
    EXPECT_EQ(character->log.count("GameFinish"), 1);
    EXPECT_EQ(world.findObjectOfType<GameFinishFlag>(), nullptr) << "the flag fires once";
}

/// Stands in for the floating text effect.
class FakeFloatingText final : public rt::Behaviour, public ISessionFloatingText {
public:
    std::string text;
    rt::Color color;
    void SetText(const std::string& t, rt::Color c) override {
        text = t;
        color = c;
    }
};

TEST_F(Session, FloatingTextAppearsUnderTheMenusAtTheScreenPointOfItsPlace) {
    // The template names its behaviour by this string, so the type has to be registered before an
    // instance is made.
    rt::TypeRegistry::global().add<FakeFloatingText>("FakeFloatingText");
    const auto floating = rt::Template::fromJson("Floating", {{"name", "Floating"}, {"behaviours", {{{"type", "FakeFloatingText"}}}}});
    session->FloatingText = {floating.get()};
    world.create("Camera").add<rt::Camera>();
    session->ShowFloatingText("+5", {0, 0}, rt::Color::black());
    const auto* text = world.findObjectOfType<FakeFloatingText>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, "+5");
    EXPECT_EQ(text->color, rt::Color::black());
    EXPECT_EQ(text->entity().parent(), &menus->entity());
    // The place becomes a screen point: the origin, at the middle of the camera's view, maps to
    // the middle of 1280 x 720.
    EXPECT_EQ(text->entity().position().xy(), rt::Vec2(640, 360)) << "the camera looks at the origin";
}

TEST_F(ProgressTest, GameManagerStartsPlayOnItsOwnInASceneWithoutMenus) {
    rt::World world;
    auto& session = world.create("GameManager").add<GameManager>();
    // Made after the session on purpose, so the session cannot find it at the time it is added
    // itself.
    auto& character = world.create("Player").add<FakeCharacter>();
    // 110 frames are about 1.83 seconds, still too early. The 15 that follow make about 2.08, by
    // which time play has begun.
    for (int i = 0; i < 110; ++i) world.step(frame);
    EXPECT_EQ(session.playerEntity(), &character.entity()) << "a character made after the session is found at its first frame";
    EXPECT_EQ(session.State, GameState::Menu);
    for (int i = 0; i < 15; ++i) world.step(frame);
    EXPECT_EQ(session.State, GameState::Playing);
    EXPECT_EQ(character.log.count("IPlay"), 1);
}

struct Shortcut {
    const char* name;
    SDL_Scancode key;
};

class SessionShortcut : public Session, public ::testing::WithParamInterface<Shortcut> {
protected:
    // The switch is static and would otherwise stay on for tests that run later in the same
    // process.
    void TearDown() override {
        DeveloperShortcuts::enabled = false;
        Session::TearDown();
    }
    /// Left Control held, then the shortcut's key pressed.
    void pressWithControl(rt::Input& keys) {
        // Control goes down a frame earlier, so it is already held when the key arrives. Both are
        // released at the end, so the next call makes a new press.
        keys.inject(rt::InputEvent::key(SDL_SCANCODE_LCTRL, true));
        world.step(frame);
        keys.inject(rt::InputEvent::key(GetParam().key, true));
        world.step(frame);
        keys.inject(rt::InputEvent::key(GetParam().key, false));
        keys.inject(rt::InputEvent::key(SDL_SCANCODE_LCTRL, false));
        world.step(frame);
    }
};

// Runs each shortcut three ways: with the switch off, switched on but without Control, and
// switched on with Control. Only the last may have an effect.
TEST_P(SessionShortcut, WorksOnlyForDevelopersAndWorksOnlyForDevelopersAndNeedsLeftControl) {
    auto& keys = world.addSystem(std::make_unique<rt::Input>());
    const int coins = GlobalValue::SavedCoins(), lives = GlobalValue::SaveLives();
    pressWithControl(keys);
    EXPECT_EQ(GlobalValue::SavedCoins(), coins) << "a player's game has no shortcuts";
    EXPECT_EQ(GlobalValue::SaveLives(), lives);
    EXPECT_EQ(GlobalValue::LevelHighest(), 1);
    EXPECT_EQ(character->log.count("GameFinish"), 0);

    DeveloperShortcuts::enabled = true;
    keys.inject(rt::InputEvent::key(GetParam().key, true));
    world.step(frame);
    EXPECT_EQ(GlobalValue::SavedCoins(), coins);
    keys.inject(rt::InputEvent::key(GetParam().key, false));
    world.step(frame);
    pressWithControl(keys);
    // These values also show that the press without Control did nothing: had it worked, lives
    // would be up by 1998 and GameFinish counted twice.
    switch (GetParam().key) {
    case SDL_SCANCODE_G: EXPECT_EQ(GlobalValue::SavedCoins(), coins + 999999); break;
    case SDL_SCANCODE_L: EXPECT_EQ(GlobalValue::SaveLives(), lives + 999); break;
    case SDL_SCANCODE_F:
        EXPECT_EQ(character->log.count("GameFinish"), 1);
        EXPECT_EQ(session->State, GameState::Menu) << "no state change";
        break;
    case SDL_SCANCODE_U: EXPECT_EQ(GlobalValue::LevelHighest(), 9999); break;
    // A key added to the list below without a case here fails instead of passing unchecked.
    default: FAIL();
    }
}

INSTANTIATE_TEST_SUITE_P(Keys, SessionShortcut,
                         ::testing::Values(Shortcut{"Coins", SDL_SCANCODE_G}, Shortcut{"Lives", SDL_SCANCODE_L},
                                           Shortcut{"Finish", SDL_SCANCODE_F}, Shortcut{"UnlockAll", SDL_SCANCODE_U}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
