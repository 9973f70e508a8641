// A teleport pair in the shipped "Level 1": the character walks into one end and comes out of the
// other standing, with the camera, and the other end sends it back.
#include <gtest/gtest.h>

#include <cmath>

#include "runtime/core/Log.h"
#include "runtime/data/Instantiate.h"
#include "runtime/data/Template.h"
#include "runtime/render/Camera.h"
#include "session/GameFinishFlag.h"
#include "tests/world/LevelOneScene.h"
#include "world/switches/Teleport.h"
#include "world/switches/TeleportPoint.h"

namespace {

class TeleportTest : public LevelOneScene {
protected:
    rt::Entity& make(const char* path, rt::Vec2 at) {
        return *rt::instantiateOrLog(world, *rt::Template::find(path), nullptr, rt::Vec3(at));
    }
    /// A pair with its ends at `a` and `b`, wired as a map wires them.
    Teleport& pair(rt::Vec2 a, rt::Vec2 b) {
        auto& teleport = *make("Level/Teleport", {}).get<Teleport>();
        first = &make("Level/TeleportPoint", a);
        second = &make("Level/TeleportPoint", b);
        teleport.position1 = first;
        teleport.position2 = second;
        first->get<TeleportPoint>()->Teleport = &teleport.entity();
        second->get<TeleportPoint>()->Teleport = &teleport.entity();
        return teleport;
    }
    rt::Vec2 heroAt() const { return hero->entity().position().xy(); }
    float cameraX() const { return rt::Camera::main(world)->entity().position().x; }

    rt::Entity* first = nullptr;
    rt::Entity* second = nullptr;
};

TEST_F(TeleportTest, EachEndSendsTheCharacterToTheOtherWithTheCameraAndItLandsStanding) {
    const rt::Vec2 start = heroAt();
    const GameFinishFlag* finish = world.findObjectOfType<GameFinishFlag>();
    ASSERT_NE(finish, nullptr);
    const rt::Vec2 flag = finish->entity().position().xy();
    pair(start + rt::Vec2{1.5f, 0}, flag - rt::Vec2{3, 0});

    key(SDL_SCANCODE_RIGHT, true);
    seconds(0.5f);
    key(SDL_SCANCODE_RIGHT, false);
    seconds(1.5f);
    ASSERT_NEAR(heroAt().x, second->position().x, 0.3f) << "sent to the far end";
    EXPECT_LT(std::fabs(cameraX() - heroAt().x), 4) << "the camera came along";
    EXPECT_TRUE(hero->isPlaying);
    const float arrivedY = heroAt().y;
    for (int i = 0; i < 60; ++i) {
        world.step(kFrame);
        ASSERT_TRUE(hero->isGrounded()) << "frame " << i << " after arriving";
        ASSERT_NEAR(heroAt().y, arrivedY, 0.01f) << "stands where it arrived";
    }
    EXPECT_NEAR(arrivedY, second->position().y, 0.05f);

    // Off the far end and back onto it: sent to the first end.
    hero->entity().setPosition(second->position().xy() - rt::Vec2{2, 0});
    seconds(0.3f);
    key(SDL_SCANCODE_RIGHT, true);
    seconds(0.6f);
    key(SDL_SCANCODE_RIGHT, false);
    seconds(1.5f);
    EXPECT_NEAR(heroAt().x, first->position().x, 0.3f);
    EXPECT_NEAR(heroAt().y, first->position().y, 0.05f);
}

TEST_F(TeleportTest, AnEndWithoutItsPartnerSaysSoAndSendsNobody) {
    rt::LogCapture log;
    pair(heroAt() + rt::Vec2{1.5f, 0}, heroAt() + rt::Vec2{8, 0});
    rt::Entity& lonely = world.create("Lonely teleport");
    lonely.add<Teleport>();  // neither end set, as a map that forgot them builds it
    first->get<TeleportPoint>()->Teleport = &lonely;
    key(SDL_SCANCODE_RIGHT, true);
    seconds(0.5f);
    key(SDL_SCANCODE_RIGHT, false);
    seconds(1.5f);
    EXPECT_LT(heroAt().x, first->position().x + 3) << "not sent anywhere";
    int lines = 0;
    for (const rt::LogLine& line : log.lines()) lines += line.message.find("\"Lonely teleport\"") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

}  // namespace
