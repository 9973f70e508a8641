// The shipped shooter: from 2 s into the level it fires bursts from the pool at the character, each shot in its aim of the moment.
#include <functional>
#include <vector>

#include "enemies/EnemyRangeAttack.h"
#include "enemies/SmartEnemyGrounded.h"
#include "player/weapons/SimpleProjectile.h"
#include "runtime/anim/Animator.h"
#include "tests/enemies/EnemyFixture.h"

namespace {

class EnemyRangeAttackTest : public EnemyFixture {
protected:
    struct Shot {
        float time;
        rt::Vec2 direction;
    };
    /// Steps `s` seconds; the shots `shooter` fired meanwhile (a bullet is fresh the frame it leaves).
    std::vector<Shot> shotsOf(const rt::Entity& shooter, float s, const std::function<void(size_t)>& afterShot = {}) {
        std::vector<Shot> shots;
        std::vector<SimpleProjectile*> bullets;
        for (int i = 0; i < static_cast<int>(s / kFrame + 0.5f); ++i) {
            frames(1);
            bullets.clear();
            world.findObjectsOfType(bullets);
            for (const SimpleProjectile* b : bullets)
                if (b->Owner.get() == &shooter && b->timeLiveCounter == b->timeToLive)
                    shots.push_back({world.time().time, b->Direction});
            if (afterShot && !shots.empty()) afterShot(shots.size());
        }
        return shots;
    }
};

TEST_F(EnemyRangeAttackTest, ABurstIsThreeShotsAFifthOfASecondApartThenTwoSecondsOfSilence) {
    character({5, 0});
    const rt::Entity& shooter = place("Enemies/Shooter", {0, 0});
    const std::vector<Shot> shots = shotsOf(shooter, 6);
    ASSERT_GE(shots.size(), 6u);
    const float gaps[] = {0.2f, 0.2f, 2.0f, 0.2f, 0.2f};
    for (size_t i = 0; i < std::size(gaps); ++i)
        EXPECT_NEAR(shots[i + 1].time - shots[i].time, gaps[i], 1.5f * kFrame) << "between shots " << i << " and " << i + 1;
    EXPECT_EQ(played("sounds/enemy_shot"), static_cast<int>(shots.size()));
    EXPECT_EQ(component<SmartEnemyGrounded>(&shooter).enemyState, Enemy::ENEMYSTATE::ATTACK) << "it stands and shoots";
}

// The character jumps onto a ledge after the first shot: the burst's next shots follow it there,
// and the shooter's pose turns diagonal with them.
TEST_F(EnemyRangeAttackTest, EachShotOfABurstGoesWhereTheShooterAimsThen) {
    ground({4, 3.5f}, {2, 1});  // a ledge with its top at y 4
    Player& p = character({5, 0});
    rt::Entity& shooter = place("Enemies/Shooter", {0, 0});
    const std::vector<Shot> shots = shotsOf(shooter, 3, [&](size_t fired) {
        if (fired == 1) p.entity().setPosition(rt::Vec2{4, 4});
    });
    ASSERT_GE(shots.size(), 3u);
    EXPECT_NEAR(shots[0].direction.x, 1, 1e-3f);
    EXPECT_NEAR(shots[0].direction.y, 0, 1e-3f);
    const rt::Vec2 toLedge = (rt::Vec2{4, 4} - shooter.position().xy()).normalized();  // it stands while it shoots
    EXPECT_NEAR(shots[1].direction.x, toLedge.x, 1e-3f);
    EXPECT_NEAR(shots[1].direction.y, toLedge.y, 1e-3f);
    EXPECT_EQ(component<SmartEnemyGrounded>(&shooter).aim_angle, 45);
    EXPECT_EQ(component<rt::Animator>(&shooter).getInt("lookAngle"), 45);
}

// A level scene may build its map before its effect pool: the shooter's bullets still come.
TEST_F(EnemyRangeAttackTest, AShooterBuiltBeforeTheScenesPoolStillFires) {
    character({5, 0});
    const rt::Entity& shooter = place("Enemies/Shooter", {0, 0});
    world.create("Scene Pool").add<SpawnSystemHelper>();  // the newest pool is the scene's
    EXPECT_FALSE(shotsOf(shooter, 3).empty());
}

}  // namespace
