// Level Map 2's fight as a player meets it: a character that stands still in front of the first
// shooter is worn down and dies, and the enemies wait for it one at a time along the way.
#include <gtest/gtest.h>

#include "enemies/SmartEnemyGrounded.h"
#include "player/Player.h"
#include "runtime/core/Entity.h"
#include "runtime/core/World.h"
#include "session/GameManager.h"
#include "tests/level-data/LevelScene.h"
#include "world/SpawnSystemHelper.h"

namespace {

constexpr float kCheckpoint = 61;  // where the fight begins

class LevelMap2 : public LevelScene {
protected:
    void SetUp() override {
        LevelScene::SetUp();
        session->playerLayer = rt::Layers::mask({"Player"});
        session->groundLayer = rt::Layers::mask({"Ground", "Platform"});
        world.create("Pool").add<SpawnSystemHelper>();
        place("LevelMap/Final Level/Level Map 2");
        place("Player/Player");
        hero = world.findObjectOfType<Player>();
        ASSERT_NE(hero, nullptr);
        world.step(kFrame);
        session->StartGame();
    }
    template <class Done> void stepUntil(Done done, float seconds) {
        for (int f = 0; f < static_cast<int>(seconds * 60) && !done(); ++f) world.step(kFrame);
    }

    Player* hero = nullptr;
};

TEST_F(LevelMap2, ACharacterThatStandsStillInTheFightDies) {
    hero->entity().setPosition(rt::Vec2{kCheckpoint + 1, 5});
    stepUntil([&] { return hero->isDead; }, 60);
    EXPECT_TRUE(hero->isDead) << "still " << hero->Health << " health after a minute";
}

// Each enemy stands where only the one before it can be seen from: no two are in sight of the
// character's look-ahead at once, and all of them lie between the checkpoint and the flag.
TEST_F(LevelMap2, TheEnemiesWaitOneAtATimeBetweenTheCheckpointAndTheFlag) {
    std::vector<SmartEnemyGrounded*> enemies;
    world.findObjectsOfType(enemies);
    ASSERT_GE(enemies.size(), 5u);
    std::vector<float> xs;
    for (const SmartEnemyGrounded* e : enemies) xs.push_back(e->entity().position().x);
    std::sort(xs.begin(), xs.end());
    const rt::Entity* flag = world.findByName("Finish");
    ASSERT_NE(flag, nullptr);
    EXPECT_GT(xs.front(), kCheckpoint + 5);
    EXPECT_LT(xs.back(), flag->position().x - 5);
    for (size_t i = 1; i < xs.size(); ++i) EXPECT_GE(xs[i] - xs[i - 1], 9.0f) << "enemies " << i - 1 << " and " << i;
}

}  // namespace
