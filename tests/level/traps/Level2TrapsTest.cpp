// Level Map 2's traps as a new player meets them: spears past the rifle's crates that burst up
// behind the character, and a beam just over its head before the spread gun's column.
#include <gtest/gtest.h>

#include "level/LaserObstacle.h"
#include "runtime/core/Entity.h"
#include "runtime/input/InputEvent.h"
#include "runtime/render/LineRenderer.h"
#include "tests/level/traps/TrapFixture.h"

namespace {

class Level2Traps : public TrapFixture {
protected:
    void SetUp() override {
        TrapFixture::SetUp();
        session->playerLayer = rt::Layers::mask({"Player"});  // as the "Level 2" scene sets it
        place("LevelMap/Final Level/Level Map 2", {0, 0});
        p = &hero({0, 0});
    }
    void standAt(float x) {
        p->entity().setPosition(rt::Vec2{x, 5});
        seconds(0.5f);
    }
    void key(SDL_Scancode code, bool down) { input->inject(rt::InputEvent::key(code, down)); }

    Player* p = nullptr;
};

TEST_F(Level2Traps, TheSpearsBurstUpBehindTheCharacterAndHurtItIfItTurnsBack) {
    standAt(25);
    seconds(1);
    EXPECT_EQ(played("sounds/spear_shoot"), 0) << "over the spears, short of where they go off";
    EXPECT_EQ(p->Health, 100) << "the spears wait below the ground";
    standAt(26.4f);
    EXPECT_EQ(p->Health, 100) << "past them";
    seconds(0.5f);
    EXPECT_EQ(played("sounds/spear_shoot"), 5);
    standAt(24.5f);
    EXPECT_LT(p->Health, 100) << "back into the spears";
}

TEST_F(Level2Traps, TheBeamPassesOverAWalkingCharacterAndBurnsAJumpingOne) {
    const auto& laser = component<LaserObstacle>(world.findByName("Head Laser"));
    standAt(31);
    seconds(0.5f);
    EXPECT_EQ(p->Health, 100) << "under the beam";
    ASSERT_EQ(laser.lineRen->positionCount(), 2);
    EXPECT_NEAR(laser.lineRen->points[1].x, 32.5f, 0.1f) << "the beam ends at the spread gun's column";
    key(SDL_SCANCODE_SPACE, true);
    seconds(0.3f);
    key(SDL_SCANCODE_SPACE, false);
    seconds(1);
    EXPECT_LT(p->Health, 100) << "burnt going up, and maybe coming down";
    EXPECT_EQ((100 - p->Health) % 30, 0) << "30 a hit";
}

}  // namespace
