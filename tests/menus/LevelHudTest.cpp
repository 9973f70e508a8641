// The shipped level scene played in the program's own systems: its HUD, on-screen controls and panels.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "menus/MenuManager.h"
#include "player/Player.h"
#include "runtime/audio/Audio.h"
#include "runtime/core/Entity.h"
#include "runtime/core/World.h"
#include "runtime/data/Assets.h"
#include "runtime/data/Instantiate.h"
#include "runtime/data/SceneManager.h"
#include "runtime/data/Template.h"
#include "runtime/input/Input.h"
#include "runtime/physics/Physics.h"
#include "runtime/store/PrefsStore.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/Text.h"
#include "runtime/ui/UiLayout.h"
#include "session/GameManager.h"
#include "session/GlobalValue.h"
#include "tests/world/LevelOneScene.h"

namespace {

class LevelHud : public LevelOneScene {
protected:
    static constexpr float frame = kFrame;

    void SetUp() override {
        LevelOneScene::SetUp();
        menus = world.findByName("Menus");
        ASSERT_NE(menus, nullptr);
    }

    void press(const char* key) {
        input->inject(rt::InputEvent::key(rt::Input::scancode(key), true));
        world.step(frame);
        input->inject(rt::InputEvent::key(rt::Input::scancode(key), false));
        world.step(frame);
    }
    rt::Entity& part(const char* path) const {
        rt::Entity* e = menus->findChild(path);
        EXPECT_NE(e, nullptr) << path;
        return e ? *e : *menus;
    }
    bool drawn(const char* path) const { return part(path).activeInHierarchy(); }
    const std::string& text(const char* path) const { return part(path).get<rt::Text>()->text; }

    rt::Entity* menus = nullptr;
};

TEST_F(LevelHud, TheHealthBarFollowsDamageAndHealing) {
    const rt::Entity& fill = part("GUI/Health/Bar/Fill");
    ASSERT_TRUE(drawn("GUI/Health/Bar/Fill"));
    const float full = static_cast<float>(hero->maxHealth);
    struct Step {
        const char* what;
        int damage, healing, health;
    };
    for (const Step s : {Step{"spikes", 35, 0, 65}, Step{"a heart", 0, 30, 95}, Step{"a heart at nearly full health", 0, 30, 100}}) {
        SCOPED_TRACE(s.what);
        if (s.damage) hero->TakeDamage(s.damage, {}, nullptr, {});
        if (s.healing) hero->GiveHealth(s.healing);
        world.step(frame);
        ASSERT_EQ(hero->Health, s.health);
        EXPECT_FLOAT_EQ(fill.localScale().x, static_cast<float>(s.health) / full);
    }
}

TEST_F(LevelHud, DartsAreCountedAndAThrowWithoutAnyShowsANotice) {
    GlobalValue::Bullets(1);
    world.step(frame);
    EXPECT_EQ(text("GUI/Darts/DartText"), "1");
    EXPECT_FALSE(drawn("GUI/Darts/Empty"));
    press("L");
    seconds(0.5f);  // the HUD's skill dart lands, then the character throws
    EXPECT_EQ(text("GUI/Darts/DartText"), "0");
    EXPECT_FALSE(drawn("GUI/Darts/Empty")) << "the last dart flew";
    press("L");
    seconds(0.5f);
    EXPECT_TRUE(drawn("GUI/Darts/Empty"));
    seconds(1.5f);
    EXPECT_FALSE(drawn("GUI/Darts/Empty")) << "the notice is short";
}

TEST_F(LevelHud, OnScreenControlsShowOnlyWhileTouchIsInUse) {
    EXPECT_FALSE(drawn("Controller")) << "a session without touch";
    GlobalValue::SavedCoins(500);
    GameManager::Instance->GameOver(false);
    seconds(3.0f);
    ASSERT_EQ(GameManager::Instance->State, GameState::Playing) << "continued with a life";
    EXPECT_FALSE(drawn("Controller")) << "after a respawn";

    // The first touch shows the controls and already works them: this one lands on jump.
    const rt::Vec2 jump{1160, 600};
    input->inject(rt::InputEvent::touch({1, rt::PointerPhase::Down, jump}));
    world.step(frame);
    EXPECT_TRUE(drawn("Controller")) << "a finger touched the screen";
    EXPECT_GT(hero->velocity.y, 0) << "the touch pressed jump";
    input->inject(rt::InputEvent::touch({1, rt::PointerPhase::Up, jump}));
    world.step(frame);
    press("Right");
    EXPECT_FALSE(drawn("Controller")) << "a key was pressed";

    input->inject(rt::InputEvent::touch({0, rt::PointerPhase::Down, {640, 300}}));
    world.step(frame);
    EXPECT_FALSE(drawn("Controller")) << "the mouse is no finger";
}

// The flag reached in mid-air over a pit: the fall out of view afterwards is no death.
TEST_F(LevelHud, AFallAfterTheFinishLeavesTheLevelComplete) {
    GameManager::Instance->GameFinish(0);
    hero->entity().setPosition(rt::Vec2{hero->entity().position().x, -40});
    seconds(2.5f);
    EXPECT_EQ(GameManager::Instance->State, GameState::Finish);
    EXPECT_FALSE(drawn("SaveMe"));
    EXPECT_TRUE(drawn("GameFinish"));
}

// A panel's buttons close up over a hidden video button: the room under the last shown button is
// the same whether the video is offered or not.
struct VideoPanel {
    const char* name;
    const char* window;
    const char* video;      // the button shown only with an advertising service
    const char* lastOther;  // the last button without it
};

class LevelHudVideoPanel : public LevelHud, public ::testing::WithParamInterface<VideoPanel> {
protected:
    void open() {
        if (GetParam().name == std::string("Pause")) {
            press("Escape");
        } else {
            GlobalValue::SaveLives(0);
            GameManager::Instance->GameOver(false);
            seconds(1.1f);
        }
    }
    float roomUnder(const char* button) {
        rt::UiLayout::of(world).refresh({1280, 720});
        return bottomOf(GetParam().window) - bottomOf(button);
    }
    float bottomOf(const char* path) const {
        const auto* rect = part(path).get<rt::RectTransform>();
        EXPECT_NE(rect, nullptr) << path;
        return rect ? rect->screenTopLeft().y + rect->screenSize().y : 0;
    }
};

TEST_P(LevelHudVideoPanel, HiddenButtonsTakeNoRoom) {
    GlobalValue::levelPlaying = 1;  // a next level exists to skip to
    std::string error;
    const rt::Template* service = rt::Template::find("Menus/DevAds", &error);
    ASSERT_NE(service, nullptr) << error;
    rt::Entity* ads = rt::instantiateOrLog(world, *service);
    open();
    ASSERT_TRUE(drawn(GetParam().video));
    const float withVideo = roomUnder(GetParam().video);
    world.destroy(*ads);
    world.step(frame);
    if (GetParam().name == std::string("Pause")) {
        press("Escape");
        open();
    } else {
        part("SaveMe").setActive(false);
        part("SaveMe").setActive(true);  // shown again, now without a service
        world.step(frame);
    }
    ASSERT_FALSE(drawn(GetParam().video));
    EXPECT_FLOAT_EQ(roomUnder(GetParam().lastOther), withVideo);
}

INSTANTIATE_TEST_SUITE_P(Panels, LevelHudVideoPanel,
                         ::testing::Values(VideoPanel{"Pause", "GamePause/Window", "GamePause/Window/SkipLevel", "GamePause/Window/Home"},
                                           VideoPanel{"ContinueOffer", "SaveMe/Window", "SaveMe/Window/WatchVideo", "SaveMe/Window/PayCoins"}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
