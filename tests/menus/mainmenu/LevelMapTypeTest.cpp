/*
 * Checks what a game over without lives does when the map's playerNoLimitLife is on and when it is
 * off: with it the game runs on and returns to play, without it the time scale drops to 0.
 */
#include "menus/Menu_AskSaveMe.h"
#include "menus/mainmenu/LevelMapType.h"
#include "menus/mainmenu/MainMenuRegistration.h"
#include "tests/menus/MenuFixture.h"

namespace {

// The continue offer finds the map's flag by its registered name.
class UnlimitedLivesLevel : public LevelMenus {
protected:
    void SetUp() override {
        LevelMenus::SetUp();
        registerMainMenuBehaviours();
        saveMe->add<Menu_AskSaveMe>();
        seconds(2.1f);
    }
};

TEST_F(UnlimitedLivesLevel, ADeathWithoutLivesLeftContinuesAtOnce) {
    // The unlimited case comes first because it leads back into play, which the second death
    // needs. The limited one leaves time stopped, so nothing could follow it.
    for (const bool unlimited : {true, false}) {
        SCOPED_TRACE(unlimited ? "unlimited lives" : "limited lives");
        GlobalValue::SaveLives(0);
        rt::Entity& map = world.create("Map");
        map.add<LevelMapType>().playerNoLimitLife = unlimited;
        EXPECT_EQ(LevelMapType::Instance, map.get<LevelMapType>());
        session->GameOver(false);
        seconds(1.0f);
        EXPECT_EQ(world.time().timeScale, unlimited ? 1 : 0) << "the offer stops time only when it asks";
        world.destroy(map);
        world.step(frame);
        EXPECT_EQ(LevelMapType::Instance, nullptr);
        if (unlimited) {
            seconds(1.6f);
            ASSERT_EQ(session->State, GameState::Playing) << "back in play for the next death";
        }
    }
}

}  // namespace
