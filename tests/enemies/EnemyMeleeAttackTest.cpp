// The shipped Grunt's blow: it lands on what its circle covers, ahead of the way it faces, once a strike.
#include "enemies/EnemyMeleeAttack.h"
#include "enemies/SmartEnemyGrounded.h"
#include "session/ICanTakeDamage.h"
#include "tests/enemies/EnemyFixture.h"

namespace {

/// A target on the character's layer that feels every blow: no invulnerability after a hit.
class CountingTarget final : public rt::Behaviour, public ICanTakeDamage {
public:
    void TakeDamage(int damage, rt::Vec2, rt::Entity*, rt::Vec3) override {
        ++hits;
        total += damage;
    }
    int hits = 0;
    int total = 0;
};

class EnemyMeleeAttackTest : public EnemyFixture {
protected:
    /// A 0.2-wide target with its centre at (x, 0.5), the height of the Grunt's horns.
    CountingTarget& target(float x) {
        rt::Entity& e = world.create("Target");
        e.setLayer(rt::Layers::index("Player"));
        e.setPosition(rt::Vec2{x, 0.5f});
        auto& box = e.add<rt::BoxCollider2D>();
        box.size = {0.2f, 0.2f};
        box.refresh();
        return e.add<CountingTarget>();
    }
};

struct ReachCase {
    const char* name;
    float targetX;     // the Grunt stands at x 0; its circle: radius 0.45 about x ±0.6
    bool facingRight;
    bool hurt;
};

class EnemyMeleeReach : public EnemyMeleeAttackTest, public ::testing::WithParamInterface<ReachCase> {};

TEST_P(EnemyMeleeReach, TheBlowHurtsOnlyWhatItsCircleCovers) {
    const ReachCase& c = GetParam();
    auto& e = component<SmartEnemyGrounded>(&place("Enemies/Grunt", {0, 0}));
    CountingTarget& t = target(c.targetX);
    frames(1);
    if (!c.facingRight) e.Flip();
    component<EnemyMeleeAttack>(&e.entity()).Action();
    e.AnimMeleeAttackStart();
    EXPECT_EQ(t.hits, c.hurt ? 1 : 0);
    EXPECT_EQ(played("sounds/enemy_butt"), 1) << "the swing is heard either way";
}

INSTANTIATE_TEST_SUITE_P(Grunt, EnemyMeleeReach,
                         ::testing::Values(ReachCase{"justInside", 1.1f, true, true},
                                           ReachCase{"justOutside", 1.2f, true, false},
                                           ReachCase{"facingLeftAhead", -1.1f, false, true},
                                           ReachCase{"facingLeftBehind", 1.1f, false, false}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(EnemyMeleeAttackTest, AStrikeLandsOnceHoweverOftenItsClipAsks) {
    auto& e = component<SmartEnemyGrounded>(&place("Enemies/Grunt", {0, 0}));
    auto& melee = component<EnemyMeleeAttack>(&e.entity());
    CountingTarget& t = target(0.8f);
    frames(1);
    melee.Action();
    e.AnimMeleeAttackStart();
    e.AnimMeleeAttackStart();
    EXPECT_EQ(t.hits, 1);
    melee.Action();  // the next strike
    e.AnimMeleeAttackStart();
    EXPECT_EQ(t.hits, 2);
    EXPECT_EQ(t.total, 2 * melee.meleeDamage);
}

}  // namespace
