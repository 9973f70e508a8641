/*
 * Polls a PlayerGun's shoot control frame by frame against a GunManager with three guns, and
 * judges the result by rounds spent, bullets in flight and the gun in hand. The manager owns the
 * choice of gun, while GlobalValue remembers a special gun picked up during play, so the two can
 * differ and several tests depend on that. Guns are children of the manager's entity and keep
 * their rounds when the hero is destroyed and made again. After each gun change there is a pause
 * without firing, which tests wait out before they shoot. The aim test at the end builds its own
 * hero.
 */
#include <cmath>
#include <vector>

#include "player/Controller2D.h"
#include "player/Player.h"
#include "player/weapons/CollectGunItem.h"
#include "player/weapons/GunManager.h"
#include "player/weapons/GunTypeID.h"
#include "player/weapons/PlayerGun.h"
#include "player/weapons/SimpleProjectile.h"
#include "runtime/physics/BoxCollider2D.h"
#include "tests/player/weapons/WeaponTest.h"

namespace {

/// Three guns in the manager (a default pistol, a rifle, a spread gun) and a gun hand facing right.
class GunTest : public WeaponTest {
protected:
    // Order matters here: the guns exist before they are listed, the list is filled before the
    // manager's first frame, and the hand is created only after that frame, so it finds a manager
    // that is ready. The pistol comes first in the list and is the default gun.
    void SetUp() override {
        WeaponTest::SetUp();
        // The static pointer outlives a single test, so it is cleared before this test makes its
        // own manager.
        GunManager::Instance = nullptr;
        shot = bullet(R"(["Ground"])", "", 40);
        rt::Entity& guns = world.create("GunManager");
        pistol = &gun(guns, "pistol", ShootingMethob::SingleShoot, 99);
        pistol->unlimitedBullet = true;
        rifle = &gun(guns, "rifle", ShootingMethob::AutoShoot, 30);
        spread = &gun(guns, "spread", ShootingMethob::SingleShoot, 10);
        spread->isSpreadBullet = true;
        spread->maxBulletPerShoot = 5;
        manager = &guns.add<GunManager>();
        manager->listGun = {&pistol->entity(), &rifle->entity(), &spread->entity()};
        frames(1);
        hand = &world.create("Hero").add<PlayerGun>();
        seconds(0.4f);  // past the pause of the first gun change
    }

    // The id names both the entity and the gun. The guns share one bullet template and therefore
    // one pool.
    GunTypeID& gun(rt::Entity& parent, const char* id, ShootingMethob method, int rounds) {
        GunTypeID& g = world.create(id, &parent).add<GunTypeID>();
        g.gunID = id;
        g.shootingMethob = method;
        g.maxBullet = rounds;
        g.bulletPrefab = shot;
        return g;
    }
    /// Holds the shoot control for `frameCount` frames, polled once per frame.
    void hold(int frameCount) {
        for (int i = 0; i < frameCount; ++i) {
            hand->Shoot(true);
            frames(1);
        }
    }
    void release() {
        hand->Shoot(false);
        frames(1);
    }
    /// Bullets in flight, in launch order within the pool's ring.
    std::vector<SimpleProjectile*> flying() {
        std::vector<SimpleProjectile*> out;
        world.findObjectsOfType(out);
        return out;
    }
    // Swaps the gun without going through a pickup, so GlobalValue does not come to remember it,
    // then waits out the pause.
    void holdGun(GunTypeID& g) {
        manager->NextGun(g);
        seconds(0.4f);
    }

    rt::TemplateRef shot;
    GunTypeID* pistol = nullptr;
    GunTypeID* rifle = nullptr;
    GunTypeID* spread = nullptr;
    GunManager* manager = nullptr;
    PlayerGun* hand = nullptr;
};

TEST_F(GunTest, OneHeldSecondFiresOnceSingleAndFiveOrSixTimesAutomatic) {
    ASSERT_EQ(hand->gunTypeID, pistol);
    hold(60);
    EXPECT_EQ(flying().size(), 1u);
    release();

    holdGun(*rifle);
    hold(60);
    // Rounds spent are counted instead of bullets in flight, which could still include the
    // pistol's shot.
    const int used = rifle->maxBullet - rifle->bullet();
    EXPECT_GE(used, 5);
    EXPECT_LE(used, 6);
}

// The control stays down for 31 polls, about half a second, which outlasts the swap pause. The
// spread gun fires once per press, and that press was used up during the pause, so only a release
// and a new press spend a round.
TEST_F(GunTest, PressDuringTheSwapPauseIsLostUntilPressedAgain) {
    manager->NextGun(*spread);
    hand->Shoot(true);
    frames(1);
    hold(30);  // the pause ends while still held
    EXPECT_EQ(spread->bullet(), spread->maxBullet);
    release();
    hold(1);
    EXPECT_EQ(spread->bullet(), spread->maxBullet - 1);
}

TEST_F(GunTest, SpreadShotFansFiveBulletsTenDegreesApartForOneRound) {
    holdGun(*spread);
    hand->Shoot(true);
    // No frame has run since the shot, so the five bullets are still at the muzzle with their
    // launch directions.
    EXPECT_EQ(spread->bullet(), spread->maxBullet - 1);
    const std::vector<SimpleProjectile*> bullets = flying();
    ASSERT_EQ(bullets.size(), 5u);
    // The first bullet goes straight, then each pair opens 10 degrees wider, upwards before
    // downwards.
    const float expected[] = {0, 10, -10, 20, -20};
    for (size_t i = 0; i < 5; ++i) {
        const float degrees = std::atan2(bullets[i]->Direction.y, bullets[i]->Direction.x) * 57.2957795f;
        EXPECT_NEAR(degrees, expected[i], 1e-3f) << "bullet " << i;
        EXPECT_NEAR(bullets[i]->entity().position().y, 0, 0.1f + 1e-4f);  // muzzle jitter only
    }
}

TEST_F(GunTest, LastRoundFallsBackToTheDefaultGunAfterTheRate) {
    rifle->bullet(1);
    manager->SetNewGunDuringGameplay(*rifle);
    // Set again after the pickup, so that exactly one round is left whatever the pickup did to the
    // count.
    rifle->bullet(1);
    seconds(0.4f);
    ASSERT_EQ(hand->gunTypeID, rifle);
    ASSERT_EQ(GlobalValue::currentGunTypeID.get(), &rifle->entity());
    // The single round goes at once, but the rifle stays in hand for at least 0.1 s. By 18 frames,
    // 0.3 s in all, the pistol must be back and the remembered gun cleared.
    hold(6);  // 0.1 s
    EXPECT_EQ(hand->gunTypeID, rifle);
    hold(12);
    EXPECT_EQ(hand->gunTypeID, pistol);
    EXPECT_EQ(manager->currentPos, 0);
    EXPECT_FALSE(GlobalValue::currentGunTypeID);
}

TEST_F(GunTest, PickingUpTheHeldGunRefillsItWithoutASwap) {
    holdGun(*rifle);
    hold(30);
    ASSERT_LT(rifle->bullet(), rifle->maxBullet);
    const size_t carried = manager->listGunPicked.size();
    rt::Entity& pickup = world.create("RiflePickup");
    CollectGunItem& item = pickup.add<CollectGunItem>();
    item.gunTypeID = &rifle->entity();
    item.Collect();
    EXPECT_EQ(rifle->bullet(), rifle->maxBullet);
    // Read before any frame runs: a gun change would have started its pause and switched this off.
    EXPECT_TRUE(hand->allowShooting);  // no gun change happened
    EXPECT_EQ(manager->listGunPicked.size(), carried);
    frames(1);
    EXPECT_EQ(world.findByName("RiflePickup"), nullptr);
}

// The manager's list does not hold this gun. GlobalValue still records it, but the hand keeps the
// pistol and the carried list stays at the three guns it began with.
TEST_F(GunTest, PickupOfAnUnknownGunIsOnlyRemembered) {
    rt::Entity& stranger = world.create("Stranger");
    GunTypeID& unknown = stranger.add<GunTypeID>();
    unknown.gunID = "laser";
    manager->SetNewGunDuringGameplay(unknown);
    EXPECT_EQ(GlobalValue::currentGunTypeID.get(), &stranger);
    EXPECT_EQ(hand->gunTypeID, pistol);
    EXPECT_EQ(manager->listGunPicked.size(), 3u);
}

// BackToDefaultGun puts the pistol in hand but leaves the special gun remembered in GlobalValue. A
// new PlayerGun, as at a level start, takes that gun up again and refills the carried guns,
// including the rifle that was not in hand.
TEST_F(GunTest, LevelStartRefillsCarriedGunsAndReGivesTheSpecialGun) {
    manager->SetNewGunDuringGameplay(*spread);
    spread->bullet(3);
    rifle->bullet(2);
    manager->BackToDefaultGun();
    world.destroy(hand->entity());
    frames(1);
    hand = &world.create("Hero").add<PlayerGun>();
    frames(1);
    EXPECT_EQ(spread->bullet(), spread->maxBullet);
    EXPECT_EQ(rifle->bullet(), rifle->maxBullet);
    EXPECT_EQ(hand->gunTypeID, spread);
}

// The final game over resets the lives and forgets the special gun; the retry must not hold it.
TEST_F(GunTest, FinalGameOverDropsTheHeldSpecialGunButKeepsAnotherHeldGun) {
    struct Case {
        const char* what;
        bool pickedUp;  // held through a pickup, or only swapped to
        const char* heldAfter;
    };
    // A picked-up rifle is remembered in GlobalValue, so forgetting it leads back to the pistol. A
    // rifle only swapped to was never remembered, so the manager keeps it as the current gun and
    // the new hand takes it.
    const Case cases[] = {{"picked up", true, "pistol"}, {"swapped to", false, "rifle"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Manager, session and GlobalValue carry over from one case to the next, so each case
        // first clears the remembered gun.
        GlobalValue::currentGunTypeID = {};
        if (c.pickedUp) manager->SetNewGunDuringGameplay(*rifle);
        else holdGun(*rifle);
        rifle->bullet(3);
        session->State = GameState::Playing;
        session->GameOver(true);
        EXPECT_EQ(GunManager::gunOf(GlobalValue::currentGunTypeID), nullptr);
        world.destroy(hand->entity());  // the retry reloads the level; the guns stay
        frames(1);
        hand = &world.create("Hero").add<PlayerGun>();
        frames(1);
        ASSERT_NE(hand->gunTypeID, nullptr);
        EXPECT_EQ(hand->gunTypeID->gunID, c.heldAfter);
        manager->BackToDefaultGun();
    }
}

// The reload lasts 0.5 s, or 30 frames. The first 22 held frames stay inside it and spend one
// round; the release and another 0.2 s bring the count to 35, past its end. The second half times
// a reload started by ReloadGun in the same way.
TEST_F(GunTest, ReloadsBlockFiringForTheReloadTime) {
    holdGun(*rifle);
    rifle->reloadPerShoot = true;
    rifle->reloadTime = 0.5f;
    hold(2);
    EXPECT_EQ(hand->GunState, GunHandlerState::RELOADING);
    hold(20);
    EXPECT_EQ(rifle->maxBullet - rifle->bullet(), 1);
    release();
    seconds(0.2f);
    EXPECT_EQ(hand->GunState, GunHandlerState::AVAILABLE);
    // With the per-shot reload off, the next reload can only come from the explicit call.
    rifle->reloadPerShoot = false;

    hand->ReloadGun();
    hold(20);
    EXPECT_EQ(rifle->maxBullet - rifle->bullet(), 1);
    release();
    seconds(0.2f);
    EXPECT_EQ(hand->GunState, GunHandlerState::AVAILABLE);
    seconds(0.2f);  // the rate counts from the end of the reload
    hold(1);
    EXPECT_EQ(rifle->maxBullet - rifle->bullet(), 2);
}

// Death drops the per-shot reload rather than leaving the gun stuck reloading after the respawn.
TEST_F(GunTest, DeathDuringAPerShotReloadLeavesTheGunReady) {
    rt::Entity& e = world.create("Hero");
    e.add<rt::BoxCollider2D>().size = {0.6f, 1};
    e.add<Controller2D>();
    Player& player = e.add<Player>();
    PlayerGun& own = e.add<PlayerGun>();
    seconds(0.4f);
    pistol->reloadPerShoot = true;
    // Far longer than the rest of the test, so only the death can end this reload.
    pistol->reloadTime = 5;
    player.isPlaying = true;
    own.Shoot(true);
    frames(2);
    ASSERT_EQ(own.GunState, GunHandlerState::RELOADING);
    player.Kill();
    frames(1);
    EXPECT_EQ(own.GunState, GunHandlerState::AVAILABLE);
    player.RespawnAt({0, 0});
    // The pistol needs a fresh press, and the control has counted as held since before the death.
    own.Shoot(false);
    seconds(0.5f);  // past the gun's rate
    // The shot fired before the death may still be in flight, so the test looks for one more
    // bullet instead of a fixed number.
    const int before = static_cast<int>(flying().size());
    own.Shoot(true);
    frames(1);
    EXPECT_EQ(static_cast<int>(flying().size()), before + 1) << "the gun did not fire after the respawn";
}

// Three steps through three guns lead back to index 0. The reset then rebuilds the carried list
// from the saved picks, leaving the spread gun alone. Adding the rifle twice keeps both entries
// and removing it takes out one: 1 + 2 - 1 = 2.
TEST_F(GunTest, NextGunWrapsAndCarriedListsFollowTheSavedPicks) {
    manager->NextGun();
    manager->NextGun();
    manager->NextGun();
    EXPECT_EQ(manager->currentPos, 0);
    EXPECT_EQ(hand->gunTypeID, pistol);
    GlobalValue::pickGun(GUNTYPE::typeA, "spread");
    manager->ResetPlayerCarryGun();
    ASSERT_EQ(manager->listGunPicked.size(), 1u);
    EXPECT_EQ(GunManager::gunOf(manager->listGunPicked[0]), spread);
    manager->AddGun(*rifle, false);
    manager->AddGun(*rifle, false);
    manager->RemoveGun(*rifle);
    EXPECT_EQ(manager->listGunPicked.size(), 2u);
}

}  // namespace

namespace {

class AimTest : public WeaponTest {};

// Straight down fires ahead while standing; diagonals are left unnormalised.
TEST_F(AimTest, AimAngleTurnsTheFacingDirection) {
    rt::Entity& e = world.create("Hero");
    e.add<rt::BoxCollider2D>().size = {0.6f, 1};
    Controller2D& controller = e.add<Controller2D>();
    Player& player = e.add<Player>();
    PlayerGun& hand = e.add<PlayerGun>();
    frames(1);
    struct Case {
        int aim;
        bool grounded;
        float facing;
        rt::Vec2 expected;
    };
    const Case cases[] = {
        {0, true, 1, {1, 0}},    {0, true, -1, {-1, 0}},  {45, true, -1, {-1, 1}},  {-45, false, 1, {1, -1}},
        {90, true, 1, {0, 1}},   {-90, true, -1, {-1, 0}}, {-90, false, 1, {0, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "aim " << c.aim << " grounded " << c.grounded << " facing " << c.facing);
        player.aim_angle = c.aim;
        // Written by hand, and no frame runs within the loop, so the controller cannot overwrite
        // it before the direction is read.
        controller.collisions.below = c.grounded;
        e.setLocalScale({c.facing, 1, 1});
        EXPECT_EQ(hand.aimDirection(), c.expected);
    }
}

}  // namespace
