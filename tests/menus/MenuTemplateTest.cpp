#include <gtest/gtest.h>

#include "menus/DevAdsService.h"
#include "menus/MenuManager.h"
#include "menus/MenuRegistration.h"
#include "player/PlayerRegistration.h"
#include "runtime/anim/AnimRegistration.h"
#include "runtime/physics/PhysicsRegistration.h"
#include "runtime/core/Entity.h"
#include "runtime/core/World.h"
#include "runtime/data/Instantiate.h"
#include "runtime/data/Template.h"
#include "runtime/render/RenderRegistration.h"
#include "runtime/store/PrefsStore.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/UiRegistration.h"
#include "session/GameManager.h"
#include "session/GlobalValue.h"
#include "session/SessionRegistration.h"
#include "world/WorldRegistration.h"

namespace {

constexpr float frame = 1.0f / 60.0f;

class MenuTemplates : public ::testing::Test {
protected:
    void SetUp() override {
        rt::registerPhysicsBehaviours();
        rt::registerRenderBehaviours();
        rt::registerUiBehaviours();
        rt::registerAnimBehaviours();
        registerSessionBehaviours();
        registerPlayerBehaviours();
        registerWorldBehaviours();
        registerMenuBehaviours();
        rt::PrefsStore::close();
        GlobalValue::levelPlaying = -1;
    }
    void TearDown() override { rt::PrefsStore::close(); }

    rt::Entity& instantiate(const char* path) {
        std::string error;
        const rt::Template* menus = rt::Template::find(path, &error);
        EXPECT_NE(menus, nullptr) << error;
        rt::Entity* root = menus ? rt::instantiateOrLog(world, *menus, nullptr, {}) : nullptr;
        EXPECT_NE(root, nullptr);
        return root ? *root : world.create("missing");
    }
    bool shown(const char* path) const {
        const rt::Entity* e = menusRoot->findChild(path);
        return e && e->activeSelf();
    }
    void click(const char* path) const {
        const rt::Entity* e = menusRoot->findChild(path);
        rt::Button* button = e ? e->get<rt::Button>() : nullptr;
        if (button) button->Click();
        else ADD_FAILURE() << "no button " << path;
    }
    void seconds(float s) {
        for (int i = 0, n = static_cast<int>(s / frame + 0.5f); i < n; ++i) world.step(frame);
    }

    rt::World world;
    rt::Entity* menusRoot = nullptr;
};

TEST_F(MenuTemplates, TheLevelMenusIntroduceThenPlayAndPause) {
    auto& session = world.create("GameManager").add<GameManager>();
    menusRoot = &instantiate("Menus/LevelMenus");
    world.step(frame);
    EXPECT_TRUE(shown("Startmenu"));
    for (const char* hidden : {"GUI", "GamePause", "SaveMe", "Gameover", "GameFinish", "Loading"}) EXPECT_FALSE(shown(hidden)) << hidden;
    seconds(2.1f);
    EXPECT_EQ(session.State, GameState::Playing);
    EXPECT_TRUE(shown("GUI"));

    click("GUI/PauseButton");
    EXPECT_TRUE(shown("GamePause"));
    EXPECT_EQ(world.time().timeScale, 0);
    world.step(frame);
    EXPECT_FALSE(shown("GamePause/Window/SkipLevel")) << "no next level and no advertising";
    click("GamePause/Window/Resume");
    EXPECT_EQ(world.time().timeScale, 1);
    EXPECT_TRUE(shown("GUI"));
}

TEST_F(MenuTemplates, SkippingALevelIsOfferedOnlyWithAnAdvertisingServiceAndANextLevel) {
    struct Case {
        int levelPlaying;
        bool ads, offered;
    };
    for (const Case c : {Case{0, true, true}, Case{0, false, false}, Case{2, true, false}}) {
        SCOPED_TRACE(testing::Message() << "level " << c.levelPlaying << (c.ads ? " with" : " without") << " ads");
        GlobalValue::levelPlaying = c.levelPlaying;
        rt::Entity* ads = c.ads ? &instantiate("Menus/DevAds") : nullptr;
        menusRoot = &instantiate("Menus/LevelMenus");
        world.step(frame);
        menusRoot->sendMessage("Pause");
        world.step(frame);
        EXPECT_EQ(shown("GamePause/Window/SkipLevel"), c.offered);
        menusRoot->sendMessage("Pause");
        world.destroy(*menusRoot);
        if (ads) world.destroy(*ads);
        world.step(frame);
    }
}

TEST_F(MenuTemplates, TheDevelopmentAdvertsShowAPlaceholderVideoForTheirLength) {
    menusRoot = &instantiate("Menus/DevAds");
    world.step(frame);
    rt::Entity& ads = *menusRoot;
    auto* service = ads.get<DevAdsService>();
    ASSERT_NE(service, nullptr);
    EXPECT_FALSE(shown("Video"));
    service->ShowRewardedVideo();
    world.step(frame);
    EXPECT_TRUE(shown("Video"));
    seconds(service->videoSeconds + 0.1f);
    EXPECT_FALSE(shown("Video"));
}

}  // namespace
