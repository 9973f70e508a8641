/*
 * Builds the weapon templates from the game's asset data in a test world and checks that each
 * listed one instantiates, then that the gun manager's template yields three guns told apart by
 * their fields. The fixture adds render, animation, audio and world behaviours to those the base
 * fixture registers, as the templates can name types from these groups too.
 */
#include <string>

#include "player/weapons/GunManager.h"
#include "player/weapons/GunTypeID.h"
#include "runtime/anim/AnimRegistration.h"
#include "runtime/audio/AudioRegistration.h"
#include "runtime/data/Instantiate.h"
#include "runtime/render/RenderRegistration.h"
#include "tests/player/weapons/WeaponTest.h"
#include "world/WorldRegistration.h"

namespace {

class WeaponTemplateTest : public WeaponTest {
protected:
    static void SetUpTestSuite() {
        // This static function hides the base's one of the same name, so the base setup runs only
        // because it is called here.
        WeaponTest::SetUpTestSuite();
        rt::registerRenderBehaviours();
        rt::registerAnimBehaviours();
        rt::registerAudioBehaviours();
        registerWorldBehaviours();
    }
};

TEST_F(WeaponTemplateTest, EveryShippedWeaponTemplateBuilds) {
    for (const char* name : {"Weapons/Bullet", "Weapons/RifleBullet", "Weapons/Dart", "Weapons/PowerDart", "Weapons/Grenade",
                             "Weapons/DartBlast", "Weapons/MuzzleFlash", "Weapons/HitSpark", "Weapons/Explosion",
                             "Weapons/Pistol", "Weapons/Rifle", "Weapons/SpreadGun", "Weapons/RiflePickup"}) {
        SCOPED_TRACE(name);
        std::string error;
        const rt::Template* t = rt::Template::find(name, &error);
        // A template that isn't found ends the whole test, while one that fails to build is only
        // recorded and the loop goes on.
        ASSERT_NE(t, nullptr) << error;
        const rt::InstantiateResult made = rt::instantiate(world, *t);
        EXPECT_TRUE(made) << made.error;
    }
}

TEST_F(WeaponTemplateTest, GunManagerKnowsThreeDistinctGunsWithTheDefaultFirst) {
    // Cleared so that the non-null check further down can only be met by the manager instantiated
    // here.
    GunManager::Instance = nullptr;
    std::string error;
    const rt::Template* t = rt::Template::find("Weapons/GunManager", &error);
    ASSERT_NE(t, nullptr) << error;
    ASSERT_NE(rt::instantiateOrLog(world, *t), nullptr);
    ASSERT_NE(GunManager::Instance, nullptr);
    const auto& guns = GunManager::Instance->listGun;
    ASSERT_EQ(guns.size(), 3u);
    const GunTypeID* pistol = GunManager::gunOf(guns[0]);
    const GunTypeID* rifle = GunManager::gunOf(guns[1]);
    const GunTypeID* spread = GunManager::gunOf(guns[2]);
    ASSERT_TRUE(pistol && rifle && spread);
    EXPECT_TRUE(pistol->unlimitedBullet);
    EXPECT_EQ(rifle->shootingMethob, ShootingMethob::AutoShoot);
    EXPECT_TRUE(spread->isSpreadBullet);
    EXPECT_NE(pistol->bulletPrefab.tmpl, rifle->bulletPrefab.tmpl);
}

}  // namespace
