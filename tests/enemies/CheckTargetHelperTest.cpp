/*
 * Checks which shapes of look find a character's box and which miss it. The fixture sets up one
 * box on the "Player" layer and a looker at (0, 1) that searches that layer. A table then moves
 * the box about and looks in a given direction with the fan of lines, the circle or the box. A
 * last test covers a fan without lines and the manual look, whose reach is passed in by the
 * caller.
 */
#include "enemies/CheckTargetHelper.h"
#include "tests/enemies/EnemyFixture.h"

namespace {

class CheckTargetHelperTest : public EnemyFixture {
protected:
    void SetUp() override {
        EnemyFixture::SetUp();
        target = &world.create("Character");
        target->setLayer(rt::Layers::index("Player"));
        auto& box = target->add<rt::BoxCollider2D>();
        box.size = {0.7f, 1.4f};
        box.refresh();
        looker = &world.create("Looker").add<CheckTargetHelper>();
        looker->entity().setPosition(rt::Vec2{0, 1});
        looker->targetLayer = rt::Layers::mask({"Player"});
    }
    // Steps a frame after the move, so the look that follows meets the box at its new place.
    void put(rt::Vec2 at) {
        target->setPosition(at);
        frames(1);
    }

    rt::Entity* target = nullptr;
    CheckTargetHelper* looker = nullptr;
};

struct LookCase {
    const char* name;
    CheckTargetHelper::CheckTargetType type;
    // The centre of the character's box, whose sides lie 0.35 to the left and right of it.
    rt::Vec2 characterAt;
    int direction;
    bool found;
};

class CheckTargetLooks : public CheckTargetHelperTest, public ::testing::WithParamInterface<LookCase> {};

TEST_P(CheckTargetLooks, EachKindSeesWhatIsInItsShape) {
    const LookCase& c = GetParam();
    looker->checkTargetType = c.type;
    // The offsets have to turn with the direction: the circle's centre is at x 1 looking right and
    // at -1 looking left, which is why a character at x 3 is found only the first way.
    looker->circleOffset = {1, 0};
    looker->boxOffset = {2, 0};
    put(c.characterAt);
    EXPECT_EQ(looker->CheckTarget(c.direction) == target, c.found);
    EXPECT_EQ(looker->dir, c.direction);
}

using Type = CheckTargetHelper::CheckTargetType;
// The box's near side is at 3.65 for the character at x 4 and at 5.65 for x 6, so the fan's reach
// must end between them. At (4.5, 3.2) the box begins 1.5 above the looker, where a level line
// would miss it.
INSTANTIATE_TEST_SUITE_P(
    Table, CheckTargetLooks,
    ::testing::Values(LookCase{"AheadInReach", Type::LookAHead, {4, 1}, 1, true},
                      LookCase{"AheadBeyondReach", Type::LookAHead, {6, 1}, 1, false},
                      LookCase{"AheadButLookingBack", Type::LookAHead, {4, 1}, -1, false},
                      LookCase{"AheadHighOnTheFan", Type::LookAHead, {4.5f, 3.2f}, 1, true},
                      LookCase{"BehindLookingBack", Type::LookAHead, {-4, 1}, -1, true},
                      LookCase{"CircleOnItsSide", Type::Circle, {3, 1}, 1, true},
                      LookCase{"CircleTurnedAway", Type::Circle, {3, 1}, -1, false},
                      LookCase{"BoxOnItsSide", Type::Box, {4, 1}, 1, true},
                      LookCase{"BoxTurnedBack", Type::Box, {-4, 1}, -1, true},
                      LookCase{"BoxAbove", Type::Box, {2, 4}, 1, false}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(CheckTargetHelperTest, AFanOfNoLinesFindsNothingAndTheManualLookUsesItsOwnReach) {
    put({4, 1});
    looker->numberLineCheck = 0;
    EXPECT_EQ(looker->CheckTarget(1), nullptr);
    // Lines are needed again, so that the manual looks differ by reach alone: 2 falls short of the
    // box's near side at 3.65 and 5 goes past it.
    looker->numberLineCheck = 5;
    EXPECT_FALSE(looker->CheckTargetManual(1, 2));
    EXPECT_TRUE(looker->CheckTargetManual(1, 5));
}

}  // namespace
