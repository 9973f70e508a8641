#include "enemies/ArrowProjectile.h"
#include "enemies/SmartProjectileAttack.h"
#include "runtime/core/Log.h"
#include "tests/enemies/EnemyFixture.h"

namespace {

using Type = SmartProjectileAttack::ShootingType;
using Aim = SmartProjectileAttack::ShootingTarget;

class SmartProjectileAttackTest : public EnemyFixture {
protected:
    /// A bow at `at` loaded with the shipped arrow.
    SmartProjectileAttack& bow(rt::Vec2 at, Type type) {
        rt::Entity& e = world.create("Bow");
        e.setPosition(at);
        auto& b = e.add<SmartProjectileAttack>();
        std::string error;
        b.arrow.tmpl = rt::Template::find("Enemies/Arrow", &error);
        b.shootingType = type;
        return b;
    }
    /// Frames until `t` is struck, at most `s` seconds.
    bool struck(const Target& t, float s) {
        for (int i = 0; i < static_cast<int>(s / kFrame) && !t.hits; ++i) frames(1);
        return t.hits > 0;
    }
};

struct ArcCase {
    const char* name;
    Type type;
    rt::Vec2 target;
};

class SmartProjectileArcs : public SmartProjectileAttackTest, public ::testing::WithParamInterface<ArcCase> {};

// The arrow, flown by the physics, passes within half a unit of the point it was aimed at: a unit
// box there is struck.
TEST_P(SmartProjectileArcs, TheArrowComesWithinHalfAUnitOfItsTarget) {
    const ArcCase& c = GetParam();
    SmartProjectileAttack& b = bow({0, 1}, c.type);
    Target& t = target(c.target, {1, 1});
    b.fixedTarget = &t.entity();
    ASSERT_TRUE(b.Shoot(nullptr));
    EXPECT_TRUE(struck(t, 5));
}

INSTANTIATE_TEST_SUITE_P(
    Targets, SmartProjectileArcs,
    ::testing::Values(ArcCase{"angleRightLevel", Type::FixedAngle, {8, 1}}, ArcCase{"angleLeftLevel", Type::FixedAngle, {-6, 1}},
                      ArcCase{"angleRightBelow", Type::FixedAngle, {5, 0.5f}}, ArcCase{"angleLeftUp", Type::FixedAngle, {-9, 4}},
                      ArcCase{"forceRightLevel", Type::FixedForce, {10, 1}}, ArcCase{"forceLeftUp", Type::FixedForce, {-7, 5}},
                      ArcCase{"forceRightFar", Type::FixedForce, {25, 2}}, ArcCase{"forceLeftBelow", Type::FixedForce, {-4, 0.5f}}),
    [](const auto& test) { return std::string(test.param.name); });

// A detected target is aimed at where it stood when the shot was asked for.
TEST_F(SmartProjectileAttackTest, ADetectedTargetIsAimedAtInPlaceOfTheFixedOne) {
    SmartProjectileAttack& b = bow({0, 1}, Type::FixedAngle);
    b.shootingTarget = Aim::DetectedTarget;
    Target& fixed = target({-6, 1}, {1, 1});
    Target& seen = target({7, 1}, {1, 1});
    b.fixedTarget = &fixed.entity();
    ASSERT_TRUE(b.Shoot(&seen.entity()));
    EXPECT_TRUE(struck(seen, 5));
    EXPECT_EQ(fixed.hits, 0);
}

TEST_F(SmartProjectileAttackTest, WhileItAimsAndReloadsItRefusesToShoot) {
    SmartProjectileAttack& b = bow({0, 1}, Type::FixedForce);
    b.shootRate = 1;
    Target& t = target({6, 1}, {1, 1});
    b.fixedTarget = &t.entity();
    ASSERT_TRUE(b.Shoot(nullptr));
    const float force = b.force;
    EXPECT_FALSE(b.Shoot(nullptr)) << "aiming";
    frames(3);
    EXPECT_FALSE(b.Shoot(nullptr)) << "reloading";
    EXPECT_FLOAT_EQ(b.force, force);
    seconds(1.1f);
    EXPECT_FALSE(b.isAvailable) << "shootRate, then the pause before the next";
    seconds(0.25f);
    EXPECT_TRUE(b.Shoot(nullptr));
}

// With gravity pulling up no arc ever comes down to its target: the search gives up, nothing is
// fired, and the log says why once however often it tries.
TEST_F(SmartProjectileAttackTest, WithoutGravityPullingDownTheSearchGivesUpAndFiresNothing) {
    rt::LogCapture log;
    SmartProjectileAttack& b = bow({0, 1}, Type::FixedAngle);
    b.gravityScale = -1;
    b.shootRate = 0.2f;
    Target& t = target({6, 1}, {1, 1});
    b.fixedTarget = &t.entity();
    ASSERT_TRUE(b.Shoot(nullptr));
    seconds(1);
    ASSERT_TRUE(b.Shoot(nullptr)) << "it reloads as after a shot";
    seconds(1);
    int warnings = 0;
    for (const rt::LogLine& line : log.lines()) warnings += line.message.find("found no arc") != std::string::npos;
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(played("sounds/arrow_thunk"), 0);
    EXPECT_EQ(t.hits, 0);
}

}  // namespace
