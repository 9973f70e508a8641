// The shipped dart sign by the road, with the character walking up to it: what it shows, the
// control it keeps back until read, and the darts it keeps at hand when set to supply them.
#include "tests/level-data/LevelScene.h"

#include <vector>

#include "menus/dialog/InformationSign.h"
#include "player/ControllerInput.h"
#include "player/Player.h"
#include "runtime/core/Layers.h"
#include "world/ItemType.h"

namespace {

class Sign : public LevelScene {
protected:
    void SetUp() override {
        LevelScene::SetUp();
        session->playerLayer = rt::Layers::mask({"Player"});  // as the level scenes set it
        jumpButton = &world.create("Jump");
        ControllerInput::Instance->btnJump = jumpButton;
        place("Player/Player");
        hero = world.findObjectOfType<Player>();
        ASSERT_NE(hero, nullptr);
        hero->isFrozen = true;  // stands where the test puts it
        hero->entity().setPosition(rt::Vec2{-10, 0.5f});
        place("Menus/SignDart");
        sign = world.findObjectOfType<InformationSign>();
        ASSERT_NE(sign, nullptr);
        sign->activeButton = InformationSign::SetButton::Jump;
        std::string error;
        sign->item.tmpl = rt::Template::find("Level/DartAmmo", &error);
        ASSERT_TRUE(sign->item) << error;
        sign->spawnItem = true;
    }
    void seconds(float s) {
        for (int i = 0, n = static_cast<int>(s / kFrame + 0.5f); i < n; ++i) world.step(kFrame);
    }
    std::vector<ItemType*> darts() const {
        std::vector<ItemType*> found;
        world.findObjectsOfType(found);
        return found;
    }
    bool messageShown() const { return sign->entity().findChild("Message")->activeSelf(); }

    Player* hero = nullptr;
    InformationSign* sign = nullptr;
    rt::Entity* jumpButton = nullptr;
};

TEST_F(Sign, KeepsItsControlBackUntilReadAndShowsItsMessageOnlyNearby) {
    seconds(1.5f);
    EXPECT_FALSE(jumpButton->activeSelf()) << "hidden from the start of the level";
    EXPECT_FALSE(messageShown());
    hero->entity().setPosition(rt::Vec2{1, 0.5f});
    seconds(0.3f);
    EXPECT_TRUE(messageShown());
    EXPECT_TRUE(jumpButton->activeSelf());
    hero->entity().setPosition(rt::Vec2{-10, 0.5f});
    seconds(0.3f);
    EXPECT_FALSE(messageShown());
    EXPECT_TRUE(jumpButton->activeSelf()) << "once read, the control stays";
}

TEST_F(Sign, SuppliesANewDartOnlyOnceTheLastIsGoneAndAtMostEverySpawnDelay) {
    seconds(1.5f);
    EXPECT_TRUE(darts().empty()) << "nothing before the character comes";
    hero->entity().setPosition(rt::Vec2{-2, 0.5f});  // near, but not on the darts
    seconds(0.2f);
    ASSERT_EQ(darts().size(), 1u);
    seconds(sign->spawnDelay * 2.25f);
    EXPECT_EQ(darts().size(), 1u) << "none while the last still lies there";
    world.destroy(darts().front()->entity());  // taken a quarter of the delay after a supply time
    seconds(sign->spawnDelay * 0.5f);
    EXPECT_TRUE(darts().empty()) << "not before the next supply time";
    seconds(sign->spawnDelay * 0.5f);
    EXPECT_EQ(darts().size(), 1u);
}

}  // namespace
