#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "player/weapons/GunManager.h"
#include "player/weapons/GunTypeID.h"
#include "player/weapons/MeleeAttack.h"
#include "player/weapons/SimpleProjectile.h"
#include "session/GlobalValue.h"
#include "session/ICanTakeDamage.h"
#include "runtime/anim/Animator.h"
#include "runtime/audio/AudioRegistration.h"
#include "runtime/data/Instantiate.h"
#include "runtime/data/Template.h"
#include "runtime/render/RenderRegistration.h"
#include "runtime/render/SpriteRenderer.h"
#include "tests/player/TestLevel.h"
#include "world/SpawnSystemHelper.h"
#include "world/WorldRegistration.h"

namespace {

/// Something on the enemies' layer that counts the blows it takes.
class Target final : public rt::Behaviour, public ICanTakeDamage {
public:
    int hits = 0;
    int total = 0;
    void TakeDamage(int damage, rt::Vec2, rt::Entity*, rt::Vec3) override {
        ++hits;
        total += damage;
    }
};

/// The shipped character holding the default gun, standing on a wide floor, steered by the keys,
/// with the effect pool of the shipped first level.
class PlayerPoseTest : public ::testing::Test {
protected:
    PlayerPoseTest() {
        rt::registerRenderBehaviours();
        rt::registerAudioBehaviours();
        registerWorldBehaviours();
        GunManager::Instance = nullptr;
        level.box({0, -0.5f}, {200, 1});
        input = &level.bridge();
        placeLevelPool();
        make("Weapons/GunManager", {0, -5});
        rt::Entity& root = make("Player/Player", {0, 0});
        hero = root.get<Player>();
        animator = root.get<rt::Animator>();
        body = root.get<rt::SpriteRenderer>();
        hero->IPlay();
        level.step(60);  // landed, and past the pause after the first gun is taken
    }

    rt::Entity& make(const char* name, rt::Vec2 at) {
        std::string error;
        const rt::Template* t = rt::Template::find(name, &error);
        EXPECT_NE(t, nullptr) << error;
        const rt::InstantiateResult made = rt::instantiate(level.world, *t, nullptr, rt::Vec3{at.x, at.y, 0});
        EXPECT_TRUE(made) << made.error;
        return *made.root;
    }

    void placeLevelPool() {
        std::ifstream in(std::string(PLATFORMER_ASSETS_DIR) + "/scenes/Level 1.json");
        const rt::Json scene = rt::Json::parse(in);
        for (const rt::Json& e : scene.at("entities")) {
            if (e.value("name", "") != "Pool") continue;
            pool_ = rt::Template::fromJson("Pool", e);
            ASSERT_TRUE(rt::instantiate(level.world, *pool_));
        }
        ASSERT_NE(pool_, nullptr) << "the level has an effect pool";
    }

    Target& target(rt::Vec2 centre) {
        rt::Entity& e = level.world.create("Target");
        e.setLayer(rt::Layers::index("Enemies"));
        e.setPosition(centre);
        TestLevel::addBox(e, {0.4f, 1.2f});
        return e.add<Target>();
    }

    /// Taps a key: down for one frame, then up for one.
    void tap(SDL_Scancode key) {
        level.key(key, true);
        level.step();
        level.key(key, false);
        level.step();
    }

    bool showing(const std::string& clip) const { return body->sprite.ref().rfind(clip + "_", 0) == 0; }

    TestLevel level;
    ControllerInput* input = nullptr;
    Player* hero = nullptr;
    rt::Animator* animator = nullptr;
    const rt::SpriteRenderer* body = nullptr;

private:
    std::shared_ptr<const rt::Template> pool_;
};

TEST_F(PlayerPoseTest, StandingShotPlaysThePoseThenStandsAgain) {
    ASSERT_TRUE(animator->isInState("Idle"));
    const rt::Vec3 before = hero->entity().position();
    tap(SDL_SCANCODE_J);
    EXPECT_TRUE(animator->isInState("Shoot"));
    EXPECT_TRUE(showing("hero/shoot")) << body->sprite.ref();
    level.step(30);  // the pose is 0.2 s
    EXPECT_TRUE(animator->isInState("Idle"));
    EXPECT_TRUE(showing("hero/idle")) << body->sprite.ref();
    EXPECT_EQ(hero->entity().position(), before) << "a pose never moves the character";
}

TEST_F(PlayerPoseTest, ShotWhileRunningKeepsRunningAndLeavesNoPoseForLater) {
    input->Horizontak = 1;
    level.step(10);
    ASSERT_TRUE(animator->isInState("Run"));
    tap(SDL_SCANCODE_J);
    level.step();
    EXPECT_TRUE(animator->isInState("Run"));
    EXPECT_TRUE(showing("hero/run")) << body->sprite.ref();
    input->Horizontak = 0;
    for (int i = 0; i < 20; ++i) {
        level.step();
        EXPECT_FALSE(animator->isInState("Shoot")) << "a stale shot fired " << i << " frames after stopping";
    }
    EXPECT_TRUE(animator->isInState("Idle"));
}

TEST_F(PlayerPoseTest, ThrowShowsStandingAndRunningThenReturns) {
    struct Case {
        const char* what;
        float stick;
        const char* after;
    };
    const Case cases[] = {{"standing", 0, "Idle"}, {"running", 1, "Run"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        input->Horizontak = c.stick;
        level.step(40);  // any earlier pose is over
        tap(SDL_SCANCODE_K);
        EXPECT_TRUE(animator->isInState("Throw"));
        EXPECT_TRUE(showing("hero/throw")) << body->sprite.ref();
        level.step(30);  // the pose is 0.33 s
        EXPECT_TRUE(animator->isInState(c.after));
    }
}

// Each take-off (from the ground and in the air) and each landing puffs dust at the feet, from the
// level's pool: the ring is reused, and a reused puff plays from its first frame again.
TEST_F(PlayerPoseTest, JumpsAndLandingsPuffDustAtTheFeetFromThePool) {
    const auto puffs = [&](const char* name) {
        std::vector<rt::Entity*> shown;
        level.world.forEachEntity([&](rt::Entity& e) {
            if (e.name() == name && e.activeSelf()) shown.push_back(&e);
        });
        return shown;
    };
    size_t entities = 0;
    level.world.forEachEntity([&](rt::Entity&) { ++entities; });
    for (int jump = 0; jump < 6; ++jump) {
        SCOPED_TRACE(jump);
        level.step(40);  // the last puffs are gone
        ASSERT_TRUE(puffs("JumpDust").empty() && puffs("LandingDust").empty());
        const rt::Vec2 feet = hero->entity().position().xy();
        tap(SDL_SCANCODE_SPACE);
        const std::vector<rt::Entity*> takeOff = puffs("JumpDust");
        ASSERT_EQ(takeOff.size(), 1u);
        EXPECT_EQ(takeOff[0]->position().xy(), feet);
        EXPECT_EQ(takeOff[0]->get<rt::SpriteRenderer>()->sprite.ref(), "effects/jump_dust_0") << "plays from the start";
        level.step(10);
        tap(SDL_SCANCODE_SPACE);  // the air jump
        EXPECT_EQ(puffs("JumpDust").size(), 2u);
        for (int frame = 0; frame < 120 && !hero->isGrounded(); ++frame) level.step();
        ASSERT_TRUE(hero->isGrounded());
        level.step();  // the frame after the touch-down notices it
        const std::vector<rt::Entity*> landing = puffs("LandingDust");
        ASSERT_EQ(landing.size(), 1u);
        EXPECT_NEAR(landing[0]->position().y, 0, 0.05f) << "on the floor";
    }
    size_t after = 0;
    level.world.forEachEntity([&](rt::Entity&) { ++after; });
    EXPECT_EQ(after, entities) << "every puff came from the pool";
}

// The sword: each press swings once, a press during the chop adds the cut back up; what stands in
// front takes the blow of each cut, what stands behind is safe; then the character stands again.
TEST_F(PlayerPoseTest, SwordCutsHitWhatIsInFrontAndChainIntoACombo) {
    Target& front = target({0.9f, 0.7f});
    Target& behind = target({-0.9f, 0.7f});
    tap(SDL_SCANCODE_H);
    EXPECT_TRUE(animator->isInState("Slash"));
    EXPECT_TRUE(showing("hero/slash")) << body->sprite.ref();
    level.step(30);
    EXPECT_EQ(front.hits, 1);
    EXPECT_EQ(front.total, 30);
    EXPECT_TRUE(animator->isInState("Idle"));

    tap(SDL_SCANCODE_H);
    tap(SDL_SCANCODE_H);  // during the chop
    bool cutBack = false;
    for (int frame = 0; frame < 40; ++frame) {
        level.step();
        cutBack = cutBack || animator->isInState("SlashBack");
    }
    EXPECT_TRUE(cutBack);
    EXPECT_EQ(front.hits, 3);
    EXPECT_EQ(behind.hits, 0);
    EXPECT_TRUE(animator->isInState("Idle"));
    EXPECT_EQ(hero->entity().get<MeleeAttack>()->currentCombo, 0) << "the combo ended with the second cut";
}

// The sword and the powered darts have a key and a pad button each, through the scene's bridge.
TEST_F(PlayerPoseTest, SwordAndPoweredDartControlsOnKeysAndPad) {
    struct Case {
        const char* what;
        bool pad;
        int code;
        bool powerDart;
    };
    const Case cases[] = {{"H", false, SDL_SCANCODE_H, false},
                          {"pad right shoulder", true, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, false},
                          {"O", false, SDL_SCANCODE_O, true},
                          {"pad left shoulder", true, SDL_CONTROLLER_BUTTON_LEFTSHOULDER, true}};
    const MeleeAttack* sword = hero->entity().get<MeleeAttack>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        level.step(60);  // the last swing or throw is over
        GlobalValue::powerBullet(1);
        if (c.pad) level.pad(static_cast<SDL_GameControllerButton>(c.code), true);
        else level.key(static_cast<SDL_Scancode>(c.code), true);
        level.step();
        EXPECT_EQ(sword->currentCombo, c.powerDart ? 0 : 1);
        EXPECT_EQ(GlobalValue::powerBullet(), c.powerDart ? 0 : 1);
        if (c.pad) level.pad(static_cast<SDL_GameControllerButton>(c.code), false);
        else level.key(static_cast<SDL_Scancode>(c.code), false);
    }
}

// Up aims straight up: the hero holds the gun up (each gun through its own clips) and the shot
// leaves from the raised muzzle, above the head, upwards.
TEST_F(PlayerPoseTest, AimingUpHoldsTheGunUpAndShootsFromItUpwards) {
    struct Case {
        const char* gunID;
        const char* aimClip;
        const char* shootClip;
    };
    const Case cases[] = {{"pistol", "hero/aim_up", "hero/shoot_up"},
                          {"rifle", "hero/aim_up_rifle", "hero/shoot_up_rifle"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gunID);
        for (const rt::EntityRef& ref : GunManager::Instance->listGun)
            if (GunTypeID* g = GunManager::gunOf(ref); g && g->gunID == c.gunID) GunManager::Instance->NextGun(*g);
        level.step(40);  // past the pause after a gun change
        level.key(SDL_SCANCODE_UP, true);
        level.step(3);
        EXPECT_TRUE(animator->isInState("AimUp"));
        EXPECT_TRUE(showing(c.aimClip)) << body->sprite.ref();
        tap(SDL_SCANCODE_J);
        EXPECT_TRUE(animator->isInState("ShootUp"));
        EXPECT_TRUE(showing(c.shootClip)) << body->sprite.ref();
        std::vector<SimpleProjectile*> bullets;
        level.world.findObjectsOfType(bullets);
        ASSERT_EQ(bullets.size(), 1u);
        const rt::Vec3 at = bullets[0]->entity().position();
        EXPECT_GT(at.y, 1.2f) << "leaves above the head";
        EXPECT_NEAR(at.x, hero->entity().position().x + 0.22f, 0.05f) << "from the raised muzzle";
        EXPECT_EQ(bullets[0]->Direction, (rt::Vec2{0, 1}));
        level.key(SDL_SCANCODE_UP, false);
        level.step(60);
        EXPECT_TRUE(animator->isInState("Idle"));
    }
}

}  // namespace
