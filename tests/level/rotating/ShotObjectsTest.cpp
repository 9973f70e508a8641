// The character's pistol in the shipped "Level 1" against the shipped barrel and pendulum.
#include <gtest/gtest.h>

#include "level/rotating/SmartRotationObject.h"
#include "runtime/data/Instantiate.h"
#include "runtime/data/Template.h"
#include "tests/world/LevelOneScene.h"

namespace {

// Fires the real pistol through key presses in the shipped level, so input, bullet and target all
// have to work together. The targets are placed relative to the character's feet, in the line of
// fire.
class ShotObjectsTest : public LevelOneScene {
protected:
    rt::Entity& make(const char* path, rt::Vec2 at) {
        return *rt::instantiateOrLog(world, *rt::Template::find(path), nullptr, rt::Vec3(at));
    }
    void shoot(int times) {
        for (int i = 0; i < times; ++i) {
            // The key is let go before the next round, so every shot begins with a fresh press.
            key(SDL_SCANCODE_J, true);
            seconds(0.05f);
            key(SDL_SCANCODE_J, false);
            seconds(0.3f);
        }
    }
};

TEST_F(ShotObjectsTest, ThePistolStartsThePendulumAndBreaksTheBarrelInFiveShots) {
    const rt::Vec2 feet = hero->entity().position().xy();
    rt::Entity& pendulum = make("Level/Pendulum", feet + rt::Vec2{2.5f, 4.25f});  // its ball at the muzzle's height
    seconds(0.2f);
    shoot(1);
    EXPECT_TRUE(pendulum.get<SmartRotationObject>()->isWorking) << "a bullet reaches the pendulum's ball";
    // The barrel is placed at the same distance, so the pendulum has to be out of the bullets' way
    // first.
    world.destroy(pendulum);

    const rt::EntityRef barrel = &make("Level/Barrel", feet + rt::Vec2{2.5f, 0});
    seconds(0.2f);
    // Four shots and then one more pin the number at exactly five.
    shoot(4);
    EXPECT_TRUE(barrel) << "four shots leave it standing";
    shoot(1);
    EXPECT_FALSE(barrel);
}

}  // namespace
