/*
 * Launches the enemies' arrows, falling shells, pathed shots and chasing stones at walls, targets
 * and the character, and checks when they stick, burst, hurt or vanish. Timed behaviour is tested
 * by stepping to just before a deadline and then just past it. Since a spent projectile may be
 * destroyed or merely switched off, the tests keep an entity reference and look at it before
 * touching the object again.
 */
#include <limits>

#include "enemies/ArrowProjectile.h"
#include "enemies/ChasingStone.h"
#include "enemies/FallingProjectileBullet.h"
#include "enemies/FallingProjectileBulletBullet.h"
#include "enemies/PathedProjectile.h"
#include "player/weapons/SimpleProjectile.h"
#include "tests/enemies/EnemyFixture.h"

namespace {

class EnemyProjectileTest : public EnemyFixture {
protected:
    // The arrow flies from the moment it is returned; frames stepped afterwards are its flight.
    ArrowProjectile& arrow(rt::Vec2 from, rt::Vec2 velocity) {
        auto& a = component<ArrowProjectile>(&place("Enemies/Arrow", from));
        a.Init(velocity, 0);
        return a;
    }
};

TEST_F(EnemyProjectileTest, AnArrowInAWallSticksForThreeSecondsThenBlows) {
    rt::Entity& wall = ground({3, 1}, {1, 4});
    // The wall is 1 wide about x 3, so its near face is at 2.5, which an arrow at 10 units a
    // second reaches in 0.25 s, or 15 frames.
    ArrowProjectile& a = arrow({0, 1}, {10, 0});
    const rt::EntityRef ref = &a.entity();
    frames(15);
    EXPECT_EQ(a.entity().parent(), &wall) << "stuck in what it hit";
    EXPECT_TRUE(component<rt::Rigidbody2D>(&a.entity()).isKinematic());
    EXPECT_EQ(played("sounds/arrow_thunk"), 1);
    // 2.9 s and then 0.2 s more put the two checks on either side of the three-second wait.
    seconds(2.9f);
    EXPECT_TRUE(a.entity().activeSelf());
    EXPECT_EQ(played("sounds/explosion"), 0);
    seconds(0.2f);
    // Passes whether the arrow was destroyed or switched off; the reference is tested first
    // because a is unusable after destruction.
    EXPECT_FALSE(ref && a.entity().activeSelf());
    EXPECT_EQ(played("sounds/explosion"), 1);
}

TEST_F(EnemyProjectileTest, AnArrowFinishesWhatItStrikesAndBlowsAtOnce) {
    Target& t = target({3, 1});
    arrow({0, 1}, {10, 0});
    frames(25);
    EXPECT_EQ(t.hits, 1 + 1) << "the strike, then the blast around it";
    EXPECT_EQ(played("sounds/explosion"), 1);
}

TEST_F(EnemyProjectileTest, AShellRowHangsCentredOnItsPointThenFallsAndBurstsOnTheGround) {
    rt::Entity& row = place("Enemies/FallingShellRow", {0, 4});
    frames(1);
    const auto& shells = component<FallingProjectileBullet>(&row).bullets;
    ASSERT_EQ(shells.size(), 4u);
    // Four shells 1.5 apart centred on x 0: the outermost lie one and a half gaps away, 1.5 x 1.5
    // = 2.25.
    const float xs[] = {-2.25f, -0.75f, 0.75f, 2.25f};
    for (size_t i = 0; i < shells.size(); ++i) EXPECT_NEAR(there(shells[i].get()).position().x, xs[i], 1e-4f);

    // With the frame above this is just under the one second a shell hangs; the 0.2 s further down
    // carries it into the fall.
    seconds(0.9f);
    EXPECT_NEAR(there(shells[0].get()).position().y, 4, 1e-4f) << "still hanging";
    component<FallingProjectileBulletBullet>(shells[0].get()).TakeDamage(10, {0, 0}, nullptr, {});
    EXPECT_TRUE(shells[0]) << "a hanging shell shrugs a bullet off";

    seconds(0.2f);
    EXPECT_LT(there(shells[0].get()).position().y, 4);
    component<FallingProjectileBulletBullet>(shells[1].get()).TakeDamage(10, {0, 0}, nullptr, {});
    frames(1);
    EXPECT_FALSE(shells[1]) << "a falling one is shot down";
    seconds(1);
    for (const auto& s : shells) EXPECT_FALSE(s) << "burst on the ground";
    // Three, not four: the shell shot down in the air adds no explosion sound.
    EXPECT_EQ(played("sounds/explosion"), 3);
}

TEST_F(EnemyProjectileTest, AShellHurtsTheCharacterItFallsOn) {
    // Stands under the third shell of the row; its neighbours come down 1.5 to either side, so one
    // hit is expected.
    Target& t = target({0.75f, 1});
    place("Enemies/FallingShellRow", {0, 4});
    seconds(1.5f);
    EXPECT_EQ(t.hits, 1);
    EXPECT_EQ(t.last, 30);
}

TEST_F(EnemyProjectileTest, APathedShotGlidesToItsEndAndVanishes) {
    rt::Entity& spawner = place("Enemies/PathedShotSpawner", {4, 2});
    seconds(2.1f);
    PathedProjectile* shot = world.findObjectOfType<PathedProjectile>();
    ASSERT_NE(shot, nullptr) << "the first shot comes fireRate seconds after creation";
    EXPECT_EQ(played("sounds/launch"), 1);
    const rt::EntityRef ref = &shot->entity();
    // Measured from where the shot is now, since it may have moved between its launch and the end
    // of the 2.1 s.
    const float x0 = ref->position().x;
    seconds(2);
    EXPECT_NEAR(there(ref.get()).position().x, x0 - 3 * 2, 1e-3f) << "3 units a second";
    seconds(0.8f);
    ASSERT_TRUE(ref) << "back in the pool on arrival, not destroyed";
    EXPECT_FALSE(ref->activeInHierarchy()) << "put away on arrival at " << there(spawner.findChild("Destination")).position().x;
    bool firedAgain = false;
    // Waits up to 7 s for this same entity to be switched on again, which proves it is reused.
    for (int i = 0; i < 7 * 60 && !firedAgain; ++i) {
        frames(1);
        firedAgain = ref->activeInHierarchy();
    }
    EXPECT_TRUE(firedAgain) << "the pool's ring comes round to the same shot: firing makes nothing new in play";
}

TEST_F(EnemyProjectileTest, AShotDownPathedShotPaysPointsOnlyForTheCharactersBullet) {
    Player& hero = character({-8, 0});
    rt::Entity& first = place("Enemies/PathedShot", {0, 1});
    rt::Entity& second = place("Enemies/PathedShot", {2, 1});
    rt::Entity& heroBullet = place("Weapons/Bullet", {0, 0});
    // The owner is what earns the points: the other bullet comes from the same template but is
    // given none.
    component<SimpleProjectile>(&heroBullet).Owner = &hero.entity();
    rt::Entity& otherBullet = place("Weapons/Bullet", {0, 0});
    const int before = session->Point;
    component<PathedProjectile>(&first).TakeDamage(10, {0, 0}, &heroBullet, {});
    EXPECT_EQ(session->Point, before + 10);
    component<PathedProjectile>(&second).TakeDamage(10, {0, 0}, &otherBullet, {});
    EXPECT_EQ(session->Point, before + 10);
    frames(1);
    // Both shots are gone a frame later, whoever owned the bullet that hit them.
    EXPECT_EQ(world.findObjectOfType<PathedProjectile>(), nullptr);
}

TEST_F(EnemyProjectileTest, AHomingStoneHurtsTheCharacterAndFollowsNoMoreOnceItGotThere) {
    Player& hero = character({0, 0});
    rt::Entity& s = place("Enemies/ChasingStone", {4, 0});
    ChasingStone& stone = component<ChasingStone>(&s);
    stone.Init(0, 0, true);
    seconds(3);
    EXPECT_FALSE(stone.isChasingPlayer);
    EXPECT_LT(hero.Health, hero.maxHealth);
    // Noted after the chase has ended, so the checks below compare the stone with its own free
    // flight.
    const rt::Vec2 at = s.position().xy();
    hero.entity().setPosition(rt::Vec2{-5, 0});
    seconds(0.5f);
    EXPECT_LT(s.position().x, at.x) << "flies on along its first aim";
    EXPECT_NEAR(s.position().y, at.y, 1e-4f);
}

TEST_F(EnemyProjectileTest, ABulletBreaksAStone) {
    const rt::EntityRef s = &place("Enemies/ChasingStone", {4, 1});
    // One point of damage is enough to break it.
    component<ChasingStone>(s.get()).TakeDamage(1, {0, 0}, nullptr, {});
    frames(1);
    EXPECT_FALSE(s && s->activeSelf());
    EXPECT_EQ(played("sounds/stone_crack"), 1);
}

// Thrown at the wall between them, a stone breaks on it instead of reaching the character.
TEST_F(EnemyProjectileTest, AStoneBreaksOnAWallInItsWay) {
    character({0, 0});
    // The wall is centred at x 2, between stone and character, and reaches from y -1 to 3, so it
    // covers the stone's height of 1.
    ground({2, 1}, {0.5f, 4});
    const rt::EntityRef s = &place("Enemies/ChasingStone", {4, 1});
    component<ChasingStone>(s.get()).Init(1, 0, false);
    seconds(2);
    EXPECT_FALSE(s && s->activeSelf());
    EXPECT_EQ(played("sounds/stone_crack"), 1);
}

}  // namespace
