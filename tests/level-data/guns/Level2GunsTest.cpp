// Level 2 as a player meets it: every weapon the character carries breaks the crates laid out for it,
// driven by the keyboard through the input bridge (darts are thrown through their behaviour directly).
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "tests/level-data/LevelScene.h"
#include "player/Player.h"
#include "player/weapons/GunManager.h"
#include "player/weapons/GunTypeID.h"
#include "player/weapons/PlayerGrenade.h"
#include "player/weapons/PlayerGun.h"
#include "player/weapons/RangeAttack.h"
#include "runtime/anim/Animator.h"
#include "runtime/core/Entity.h"
#include "runtime/core/World.h"
#include "runtime/data/Instantiate.h"
#include "runtime/data/Template.h"
#include "runtime/input/Input.h"
#include "runtime/render/SpriteRenderer.h"
#include "session/GameManager.h"
#include "session/GlobalValue.h"

namespace {

constexpr float kGravity = -9.81f;       // the grenade falls like any body (the physics default)
constexpr float kAfterGunChange = 0.5f;  // seconds: a press while a new gun is readied is lost

/// Level Map 2 with the scene's effect pool, the guns and the character, as "Level 2" places them.
class Level2Guns : public LevelScene {
protected:
    void SetUp() override {
        LevelScene::SetUp();
        GlobalValue::currentGunTypeID = {};
        session->groundLayer = rt::Layers::mask({"Ground", "Platform"});
        session->enemyLayer = rt::Layers::mask({"Enemies"});
        placeSceneEntity("Pool");
        place("Weapons/GunManager");
        place("LevelMap/Final Level/Level Map 2");
        place("Player/Player");
        hero = world.findObjectOfType<Player>();
        ASSERT_NE(hero, nullptr);
        gun = hero->entity().get<PlayerGun>();
        ASSERT_NE(gun, nullptr);
        world.step(kFrame);
        ASSERT_NE(gun->gunTypeID, nullptr) << "the character holds the default gun from the first frame";
        seconds(kAfterGunChange);
    }

    /// One entity of the shipped scene file, so the test pools what the level pools.
    void placeSceneEntity(const std::string& name) {
        std::ifstream in(std::string(PLATFORMER_ASSETS_DIR) + "/scenes/Level 2.json");
        const rt::Json scene = rt::Json::parse(in);
        for (const rt::Json& e : scene.at("entities")) {
            if (e.value("name", "") != name) continue;
            sceneParts_.push_back(rt::Template::fromJson(name, e));
            const rt::InstantiateResult r = rt::instantiate(world, *sceneParts_.back());
            ASSERT_TRUE(r) << r.error;
            return;
        }
        FAIL() << "no " << name << " in the Level 2 scene";
    }

    void seconds(float s) {
        for (int i = 0; i < static_cast<int>(s / kFrame + 0.5f); ++i) world.step(kFrame);
    }
    void key(SDL_Scancode code, bool down) { input->inject(rt::InputEvent::key(code, down)); }
    /// Holds a key for `s` seconds, then lets go and waits for the bullets to land.
    void hold(SDL_Scancode code, float s) {
        key(code, true);
        seconds(s);
        key(code, false);
        seconds(1.0f);
    }
    /// Runs right until the character's feet pass `x`.
    void runTo(float x) {
        key(SDL_SCANCODE_RIGHT, true);
        for (int frame = 0; frame < 10 * 60 && feetX() < x; ++frame) world.step(kFrame);
        key(SDL_SCANCODE_RIGHT, false);
        seconds(kAfterGunChange);  // stop sliding, and a gun picked up on the way is ready
        ASSERT_GE(feetX(), x);
    }

    float feetX() const { return hero->entity().position().x; }
    bool standing(const char* crate) const { return world.findByName(crate) != nullptr; }
    std::string heldGun() const { return gun->gunTypeID ? gun->gunTypeID->gunID : ""; }

    Player* hero = nullptr;
    PlayerGun* gun = nullptr;

private:
    std::vector<std::shared_ptr<const rt::Template>> sceneParts_;
};

TEST_F(Level2Guns, ThePistolFiresOnceAPress) {
    EXPECT_EQ(heldGun(), "pistol");
    hold(SDL_SCANCODE_J, 1.0f);
    EXPECT_FALSE(standing("Pistol Crate 1"));
    EXPECT_TRUE(standing("Pistol Crate 2")) << "holding the trigger fired a second shot";
    hold(SDL_SCANCODE_J, 0.1f);
    EXPECT_FALSE(standing("Pistol Crate 2"));
    EXPECT_TRUE(standing("Rifle Crate 1")) << "the pistol reaches past its crates";
}

TEST_F(Level2Guns, TheRiflePickedUpFiresWhileHeld) {
    hold(SDL_SCANCODE_J, 0.1f);  // the pistol clears its two crates first
    hold(SDL_SCANCODE_J, 0.1f);
    runTo(14);
    EXPECT_EQ(heldGun(), "rifle") << "the rifle lies on the way";
    EXPECT_EQ(world.findByName("Rifle Pickup"), nullptr) << "the pickup is gone";
    const GunTypeID* rifle = gun->gunTypeID;
    ASSERT_NE(rifle, nullptr);
    const int before = rifle->bullet();
    hold(SDL_SCANCODE_J, 0.35f);
    EXPECT_FALSE(standing("Rifle Crate 1"));
    EXPECT_FALSE(standing("Rifle Crate 2"));
    EXPECT_FALSE(standing("Rifle Crate 3"));
    EXPECT_GE(before - rifle->bullet(), 3) << "one held press, several rounds";
}

TEST_F(Level2Guns, TheAmmoCrateDropsTheSpreadGunWhoseFanBreaksAColumn) {
    for (const char* crate : {"Pistol Crate 1", "Pistol Crate 2", "Rifle Crate 1", "Rifle Crate 2", "Rifle Crate 3"}) {  // clear the way
        rt::Entity* e = world.findByName(crate);
        ASSERT_NE(e, nullptr) << crate;
        world.destroy(*e);
    }
    runTo(15);
    hold(SDL_SCANCODE_J, 0.1f);
    EXPECT_FALSE(standing("Ammo Crate"));
    EXPECT_NE(world.findByName("SpreadGunPickup"), nullptr) << "the crate drops its pickup";
    runTo(27);
    EXPECT_EQ(heldGun(), "spread");
    hold(SDL_SCANCODE_J, 0.1f);
    EXPECT_FALSE(standing("Spread Crate Low"));
    EXPECT_FALSE(standing("Spread Crate Middle"));
    EXPECT_FALSE(standing("Spread Crate High")) << "one shot fans out over the whole column";
}

TEST_F(Level2Guns, AGrenadeAndTheDartsBreakTheLastCrates) {
    hero->entity().setPosition(rt::Vec2{34.5f, 5});  // the grenade bursts in the air over its crate
    seconds(0.3f);
    PlayerGrenade* grenades = hero->entity().get<PlayerGrenade>();
    RangeAttack* darts = hero->entity().get<RangeAttack>();
    ASSERT_TRUE(grenades && darts);
    const int carried = grenades->grenadeRemaining;
    hold(SDL_SCANCODE_K, 0.1f);
    EXPECT_EQ(grenades->grenadeRemaining, carried - 1);
    EXPECT_FALSE(standing("Grenade Crate"));
    EXPECT_TRUE(standing("Dart Crate")) << "the blast is local";

    hero->entity().setPosition(rt::Vec2{42, 5});
    seconds(0.3f);
    const int dartsBefore = GlobalValue::Bullets();
    ASSERT_TRUE(darts->Fire(false));
    seconds(1.0f);
    EXPECT_EQ(GlobalValue::Bullets(), dartsBefore - 1);
    EXPECT_FALSE(standing("Dart Crate"));

    GlobalValue::powerBullet(1);
    ASSERT_TRUE(darts->Fire(true));
    seconds(1.0f);
    EXPECT_FALSE(standing("Power Dart Crate"));
}

// Each gun has its own look in the hands: holding it puts its clip set on the character's animator.
TEST_F(Level2Guns, EachGunShowsItsOwnClipsInTheHands) {
    rt::Animator* animator = hero->entity().get<rt::Animator>();
    const rt::SpriteRenderer* body = hero->entity().get<rt::SpriteRenderer>();
    ASSERT_TRUE(animator && body && GunManager::Instance);
    struct Case {
        const char* gunID;
        const char* overrideSet;  // "" for the base clips
        const char* idleFrame;
    };
    // The pistol last: swapping back must restore the base clips.
    const Case cases[] = {{"rifle", "anim/hero_rifle", "hero/idle_rifle_0"},
                          {"spread", "anim/hero_spread", "hero/idle_spread_0"},
                          {"pistol", "", "hero/idle_0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gunID);
        GunTypeID* held = nullptr;
        for (const rt::EntityRef& ref : GunManager::Instance->listGun)
            if (GunTypeID* g = GunManager::gunOf(ref); g && g->gunID == c.gunID) held = g;
        ASSERT_NE(held, nullptr);
        GunManager::Instance->NextGun(*held);
        animator->play("Idle");
        world.step(kFrame);
        EXPECT_EQ(gun->gunTypeID, held);
        EXPECT_EQ(animator->overrides, held->animatorOverride);
        EXPECT_EQ(animator->overrides ? animator->overrides->name() : "", c.overrideSet);
        EXPECT_EQ(body->sprite.ref(), c.idleFrame);
    }
}

}  // namespace
