/*
 * Checks a level map whose pages slide sideways behind a black cover. The fixture adds the map to
 * the main menu scene and keeps it hidden; open() stores the highest level, shows the map and runs
 * a frame, and expectPage() compares position, dots and buttons with one page number. Cases that
 * share a fixture hide the map again before the next open(), since showing is what picks the page.
 * The unlock test stands apart, with its own world and a scene file in a temporary folder.
 */
#include <string>
#include <vector>

#include "menus/mainmenu/MapControllerUI.h"
#include "runtime/core/Log.h"
#include "runtime/render/SpriteRenderer.h"
#include "runtime/ui/EventSystem.h"
#include "runtime/ui/FocusPanel.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/data/Assets.h"
#include "tests/menus/mainmenu/MainMenuFixture.h"
#include "tests/support/TempFolder.h"
#include "world/BlackScreenSprite.h"

namespace {

const rt::Color dimDot{1, 1, 1, 0.5f};
const rt::Color currentDot{1, 235.0f / 255, 4.0f / 255, 1};

// Three pages of ten levels, 720 units apart, with dots, page buttons and the black screen.
class PagedMap : public MainMenuScene {
protected:
    void SetUp() override {
        MainMenuScene::SetUp();
        auto& blackCover = world.create("BlackScreen");
        cover = &blackCover.add<rt::SpriteRenderer>();
        blackCover.add<BlackScreenSprite>();
        panel = &world.create("PagedMap");
        // Hidden while it is filled in, so that the controller meets a complete panel when open()
        // shows it.
        panel->setActive(false);
        pages = &world.create("Pages", panel);
        block = &pages->add<rt::RectTransform>();
        // A height other than zero lets expectPage() notice a page turn that resets y.
        block->anchoredPosition = {0, 40};
        controller = &panel->add<MapControllerUI>();
        controller->BlockLevel = pages;
        // Dot i stands for page i in all three lists, so they must be filled in the same order.
        for (int i = 0; i < 3; ++i) {
            rt::Entity& dot = world.create("Dot", panel);
            dots.push_back(&dot.add<rt::Image>());
            dotRects.push_back(&dot.add<rt::RectTransform>());
            controller->Dots.push_back(&dot);
        }
        next = &world.create("Next", panel).add<rt::Button>();
        pre = &world.create("Pre", panel).add<rt::Button>();
        controller->btnNext = &next->entity();
        controller->btnPre = &pre->entity();
    }
    // The highest level is stored before the panel is shown, as the opening page depends on it.
    // The panel must be hidden beforehand, or showing it changes nothing.
    void open(int levelHighest) {
        GlobalValue::LevelHighest(levelHighest);
        world.step(frame);
        panel->setActive(true);
        world.step(frame);
    }
    // Pages count from 0: page 1 puts the block at x = -720 and page 2 at -1440. Next is pressable
    // on pages 0 and 1, Pre on pages 1 and 2.
    void expectPage(int page) const {
        EXPECT_EQ(controller->currentPos, page);
        EXPECT_EQ(controller->newPosX, -720.0f * static_cast<float>(page));
        EXPECT_EQ(block->anchoredPosition.x, controller->newPosX);
        EXPECT_EQ(block->anchoredPosition.y, 40) << "pages move only sideways";
        for (int i = 0; i < 3; ++i) {
            const bool current = i == page;
            EXPECT_EQ(dots[static_cast<size_t>(i)]->color, current ? currentDot : dimDot) << "dot " << i;
            EXPECT_EQ(dotRects[static_cast<size_t>(i)]->sizeDelta,
                      current ? rt::Vec2(38, 38) : rt::Vec2(28, 28));
        }
        EXPECT_EQ(next->interactable, page < 2);
        EXPECT_EQ(pre->interactable, page > 0);
    }

    rt::SpriteRenderer* cover = nullptr;
    rt::Entity* panel = nullptr;
    rt::Entity* pages = nullptr;
    rt::RectTransform* block = nullptr;
    MapControllerUI* controller = nullptr;
    std::vector<rt::Image*> dots;
    std::vector<rt::RectTransform*> dotRects;
    rt::Button* next = nullptr;
    rt::Button* pre = nullptr;
};

// Level 10 still belongs to page 0 and level 11 starts page 1. 1025 lies far beyond the thirty
// levels of the map and must stop at the last page, 2.
TEST_F(PagedMap, OpensOnThePageOfTheHighestLevel) {
    struct Case {
        int levelHighest, page;
    };
    for (const Case c : {Case{1, 0}, Case{5, 0}, Case{10, 0}, Case{11, 1}, Case{15, 1}, Case{20, 1}, Case{25, 2}, Case{30, 2}, Case{1025, 2}}) {
        SCOPED_TRACE("LevelHighest " + std::to_string(c.levelHighest));
        // A new capture for each case, so a warning logged by an earlier opening cannot satisfy
        // this one.
        rt::LogCapture log;
        open(c.levelHighest);
        expectPage(c.page);
        EXPECT_TRUE(log.contains(rt::LogLevel::Warning, "ON ENALBE"));
        panel->setActive(false);
    }
}

// With buttons for levels 1 to 3, a highest level of 2 selects "Level 2", while 1003 exceeds them
// all and selects the last, "Level 3".
TEST_F(PagedMap, OpensWithTheHighestOpenLevelSelected) {
    auto& events = world.create("Events").add<rt::EventSystem>();
    panel->add<rt::FocusPanel>();
    for (int level = 1; level <= 3; ++level) levelButton(level, pages);
    struct Case {
        int levelHighest;
        const char* selected;
    };
    for (const Case c : {Case{2, "Level 2"}, Case{1003, "Level 3"}}) {
        SCOPED_TRACE(c.levelHighest);
        open(c.levelHighest);
        ASSERT_NE(events.selected(), nullptr);
        EXPECT_EQ(events.selected()->name(), c.selected);
        panel->setActive(false);
    }
}

// The page number changes at once, but the block stays at x = 0 until the cover is dark. Presses
// during the fade must leave the turn to page 1 as it was.
TEST_F(PagedMap, TurnsAPageBehindTheBlackScreen) {
    open(5);
    controller->Next();
    EXPECT_FALSE(controller->allowPressButton);
    EXPECT_EQ(controller->currentPos, 1);
    EXPECT_EQ(block->anchoredPosition.x, 0) << "the pages move once the screen is dark";
    world.step(frame);
    EXPECT_GT(cover->color.a, 0);
    controller->Next();  // a second press during the fade
    controller->Pre();
    seconds(0.15f);
    expectPage(1);
    EXPECT_TRUE(controller->allowPressButton);
    controller->Pre();
    // Nine frames from the press must hold the whole turn: fade, move and the return of the
    // buttons.
    seconds(0.15f);
    expectPage(0);
}

TEST_F(PagedMap, NextOnTheLastPageAndPreOnTheFirstChangeNothing) {
    struct Case {
        int levelHighest, page;
        bool next;
    };
    for (const Case c : {Case{25, 2, true}, Case{1, 0, false}}) {
        SCOPED_TRACE("page " + std::to_string(c.page));
        open(c.levelHighest);
        if (c.next) controller->Next();
        else controller->Pre();
        EXPECT_TRUE(controller->allowPressButton);
        // Longer than the 0.15 s a real turn is given above, so a late move or fade would show up
        // too.
        seconds(0.2f);
        expectPage(c.page);
        EXPECT_EQ(cover->color.a, 0) << "no fade";
        panel->setActive(false);
    }
}

// The unlock is expected to lift 3 to 1003. The hand-made "PagedMap" is not in the scene file, so
// its absence afterwards proves that the scene was replaced.
TEST(MapControllerUI, UnlockAllLevelsRaisesTheHighestLevelAndReloadsTheScene) {
    TempFolder assets;
    const std::string oldRoot = rt::Assets::root();
    rt::Assets::setRoot(assets.path().string());
    assets.write("scenes/MainMenu.json", R"({"entities": [{"name": "Menu"}]})");
    rt::PrefsStore::close();
    GlobalValue::LevelHighest(3);
    rt::World world;
    auto& scenes = world.addSystem(std::make_unique<rt::SceneManager>());
    scenes.setList({"MainMenu"});
    ASSERT_EQ(scenes.loadSceneNow(world, "MainMenu"), "");
    // Both copies are called "Menu", so a lookup by name cannot tell them apart; this reference
    // turns false when the first one is destroyed.
    const rt::EntityRef firstMenu = world.findByName("Menu");
    auto& controller = world.create("PagedMap").add<MapControllerUI>();
    world.step(1.0f / 60);
    controller.UnlockAllLevels();
    // The reload destroys the controller's entity, so the reference to it must not be used after
    // this step.
    world.step(1.0f / 60);
    rt::Assets::setRoot(oldRoot);
    EXPECT_EQ(GlobalValue::LevelHighest(), 1003);
    EXPECT_EQ(world.findByName("PagedMap"), nullptr) << "the active scene was loaded again";
    EXPECT_FALSE(firstMenu) << "the first copy went with the old scene";
    EXPECT_NE(world.findByName("Menu"), nullptr);
    rt::PrefsStore::close();
}

}  // namespace
