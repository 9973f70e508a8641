/*
 * Checks which level and world buttons the map opens, what it counts and selects when it is shown,
 * and how far it scrolls. The buttons take their state from LevelHighest and worldReached in
 * GlobalValue, and the open level's button is recorded in currentHighestLevelObj. Progress is
 * therefore set before the step or the opening that reads it. The first tests need only buttons
 * under a plain parent, LevelMap adds a canvas with a scrolled strip so that scroll values can be
 * worked out, and the last test uses bare worlds without the fixture.
 */
#include <string>
#include <vector>

#include "menus/mainmenu/MainMenu_World.h"
#include "menus/mainmenu/ScrollContent.h"
#include "menus/mainmenu/WorldChooseUI.h"
#include "runtime/anim/Animator.h"
#include "runtime/core/Log.h"
#include "runtime/render/Camera.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/EventSystem.h"
#include "runtime/ui/FocusPanel.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/Scrollbar.h"
#include "tests/menus/mainmenu/MainMenuFixture.h"

namespace {

using LevelButtons = MainMenuScene;

// A button compares its number with LevelHighest: below it is passed, equal is open, above is
// locked. With 5, buttons 1 to 4 are passed, 5 is open, 6 and 7 are locked. With 25, all seven are
// passed and none is the current one.
TEST_F(LevelButtons, LockBelowNothingAndMarkTheHighestUnlockedLevel) {
    enum Badge { Lock, Open, Pass };
    struct Case {
        int highest;
        std::vector<Badge> badges;  // of buttons 1..7
    };
    const Case cases[] = {
        {1, {Open, Lock, Lock, Lock, Lock, Lock, Lock}},
        {5, {Pass, Pass, Pass, Pass, Open, Lock, Lock}},
        {25, {Pass, Pass, Pass, Pass, Pass, Pass, Pass}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("LevelHighest " + std::to_string(c.highest));
        GlobalValue::LevelHighest(c.highest);
        // Emptied for each case, because with 25 no button records itself and one left from the
        // case before would mislead the check.
        GlobalValue::currentHighestLevelObj = {};
        rt::Entity& map = world.create("Map");
        std::vector<LevelButton> buttons;
        std::vector<rt::Animator*> animators;
        for (int n = 1; n <= 7; ++n) {
            buttons.push_back(levelButton(n, &map));
            animators.push_back(&buttons.back().level->entity().add<rt::Animator>());
        }
        world.step(frame);
        for (int n = 1; n <= 7; ++n) {
            SCOPED_TRACE("button " + std::to_string(n));
            const LevelButton& b = buttons[static_cast<size_t>(n - 1)];
            const Badge badge = c.badges[static_cast<size_t>(n - 1)];
            EXPECT_EQ(shown(b.level->imgLock), badge == Lock);
            EXPECT_EQ(shown(b.level->imgOpen), badge == Open);
            EXPECT_EQ(shown(b.level->imgPass), badge == Pass);
            EXPECT_EQ(b.button->interactable, badge != Lock);
            EXPECT_EQ(shown(b.level->TextLevel), badge != Lock);
            EXPECT_EQ(b.text->text, badge == Lock ? "" : std::to_string(n));
            EXPECT_EQ(animators[static_cast<size_t>(n - 1)]->enabled(), badge == Open) << "only the current level animates";
            // Compares two truth values, so it also fails when a locked or passed button has
            // recorded itself as the current level.
            EXPECT_EQ(GlobalValue::currentHighestLevelObj.get() == &b.level->entity(), badge == Open);
        }
        // Destroying the parent takes its seven buttons along, and the step runs before the next
        // case builds its own under a new map.
        world.destroy(map);
        world.step(frame);
    }
}

TEST_F(LevelButtons, WorldsLockAboveTheWorldReachedAndReachTheirFirstLevel) {
    struct Case {
        const char* name;
        int worldReached, levelHighest, worldNumber, firstLevel;
        bool locked;
        int worldReachedAfter;
    };
    // A world opens when worldReached is at least its number, or when it has a firstLevel that
    // LevelHighest has reached. For world 2 with firstLevel 11, a highest level of 11 opens it and
    // raises worldReached from 1 to 2, while 10 leaves both as they were. A firstLevel of 0 leaves
    // the decision to worldReached alone. The last row keeps 3, since opening world 2 must not
    // take progress back.
    const Case cases[] = {
        {"first world", 1, 1, 1, 0, false, 1},
        {"next world, not reached", 1, 9, 2, 0, true, 1},
        {"next world, reached", 2, 9, 2, 0, false, 2},
        {"first level reached opens it", 1, 11, 2, 11, false, 2},
        {"first level not yet reached", 1, 10, 2, 11, true, 1},
        {"a lower world never lowers", 3, 11, 2, 11, false, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GlobalValue::worldReached(c.worldReached);
        GlobalValue::LevelHighest(c.levelHighest);
        rt::Entity& e = world.create("World");
        auto& worldButton = e.add<MainMenu_World>();
        worldButton.worldNumber = c.worldNumber;
        worldButton.firstLevel = c.firstLevel;
        worldButton.Locked = &world.create("Locked", &e);
        const auto& button = e.add<rt::Button>();
        world.step(frame);
        EXPECT_EQ(shown(worldButton.Locked), c.locked);
        EXPECT_EQ(button.interactable, !c.locked);
        EXPECT_EQ(GlobalValue::worldReached(), c.worldReachedAfter);
        world.destroy(e);
    }
}

// A level map laid out on a 1280x720 canvas: a 3000-wide strip of buttons in a full-screen frame,
// scrolled by a scrollbar, seen by a camera at the origin.
class LevelMap : public MainMenuScene {
protected:
    void SetUp() override {
        MainMenuScene::SetUp();
        world.create("Camera").add<rt::Camera>();
        rt::Entity& canvas = world.create("Canvas");
        canvas.add<rt::Canvas>();
        world.create("Events", &canvas).add<rt::EventSystem>();
        rt::Entity& frameRect = world.create("Frame", &canvas);
        auto& full = frameRect.add<rt::RectTransform>();
        // Anchored to both corners with no extra size, the frame is as large as the canvas and so
        // gives the visible width of 1280.
        full.anchorMin = {0, 0};
        full.anchorMax = {1, 1};
        full.sizeDelta = {0, 0};
        content = &world.create("Content", &frameRect);
        auto& strip = content->add<rt::RectTransform>();
        // Anchor and pivot both lie on the left edge, so the strip starts at the left of the frame
        // and overhangs it on the right.
        strip.anchorMin = strip.anchorMax = {0, 0.5f};
        strip.pivot = {0, 0.5f};
        strip.sizeDelta = {3000, 100};
        rt::Entity& bar = world.create("Scrollbar", &canvas);
        scrollbar = &bar.add<rt::Scrollbar>();
        bar.add<ScrollContent>().content = content;
        worldsChoose->setParent(&canvas);
        map = &worldsChoose->add<WorldChooseUI>();
        map->scrollbar = &bar;
    }
    // Anchors the button to the strip's left edge, so `x` is its distance from there, and also its
    // place on the screen while the strip is not scrolled.
    LevelButton placedButton(int number, float x) {
        LevelButton b = levelButton(number, content);
        auto& rect = b.level->entity().add<rt::RectTransform>();
        rect.anchorMin = rect.anchorMax = {0, 0.5f};
        rect.anchoredPosition = {x, 0};
        return b;
    }
    rt::Entity* content = nullptr;
    rt::Scrollbar* scrollbar = nullptr;
    WorldChooseUI* map = nullptr;
};

TEST_F(LevelMap, CountsTheActiveLevelButtonsEachTimeItIsShown) {
    placedButton(1, 100);
    placedButton(2, 200);
    rt::Entity& third = placedButton(3, 300).level->entity();
    // An inactive button is left out of the count, which makes the first total 2 and not 3.
    third.setActive(false);
    world.step(frame);
    rt::LogCapture log;
    home->OpenWorldChoose();
    EXPECT_EQ(GlobalValue::totalLevel, 2);
    EXPECT_TRUE(log.contains(rt::LogLevel::Info, "TOTAL LEVELS = 2"));
    third.setActive(true);
    // The count is taken as the map is shown, so it has to be closed and opened again before the
    // third button can be counted.
    home->OpenStartMenu();
    home->OpenWorldChoose();
    EXPECT_EQ(GlobalValue::totalLevel, 3);
    EXPECT_TRUE(log.contains(rt::LogLevel::Info, "TOTAL LEVELS = 3"));
}

// Levels land one by one: a level whose scene is not in the list yet shows no button, is never
// the one enter starts, and does not make the level before it the last.
TEST_F(LevelMap, ALevelWithoutItsSceneShowsNoButtonAndTheLaterLevelsStayReachable) {
    scenes->setList({"MainMenu", "Level 1", "Level 2", "Level 4"});
    placedButton(1, 100);
    placedButton(2, 200);
    rt::Entity& missing = placedButton(3, 300).level->entity();
    placedButton(4, 400);
    // Level 3 would be the current level, but its scene is not listed. The selection has to fall
    // back to level 2, the highest one that is both unlocked and present, while the total stays 4
    // although three buttons are left.
    GlobalValue::LevelHighest(3);
    world.step(frame);
    home->OpenWorldChoose();
    world.step(frame);
    EXPECT_FALSE(missing.activeSelf());
    EXPECT_EQ(GlobalValue::totalLevel, 4) << "playing on from level 2 must not end the game";
    EXPECT_EQ(MainMenu_Level::highestOpenIn(*content)->name(), "Level 2");
}

TEST_F(LevelMap, OpensScrolledUntilTheHighestLevelReachesTheMiddle) {
    // For the button at 2000 the scroll must end between 1360 / 1720 = 0.79 and 1390 / 1720 =
    // 0.81, an allowance of 30 units past the middle. The button at 300 is already left of the
    // middle, so the bar must stay at 0.
    struct Case {
        float buttonX;       // in the strip, canvas units
        float minValue, maxValue;
    };
    // The strip scrolls over 3000 - 1280 = 1720 units; the middle of the screen is 640.
    for (const Case c : {Case{2000, (2000 - 640) / 1720.0f, (2000 - 640 + 30) / 1720.0f}, Case{300, 0, 0}}) {
        SCOPED_TRACE(c.buttonX);
        GlobalValue::LevelHighest(1);
        // The case before left the bar scrolled, and this one has to begin from the left end.
        scrollbar->SetValue(0);
        placedButton(1, c.buttonX);
        world.step(frame);
        home->OpenWorldChoose();
        seconds(2);
        EXPECT_GE(scrollbar->value, c.minValue);
        EXPECT_LE(scrollbar->value, c.maxValue);
        const float scrolled = scrollbar->value;
        seconds(0.5f);
        EXPECT_EQ(scrollbar->value, scrolled) << "the scroll stops there";
        home->OpenStartMenu();
        // The strip's only child is this case's button. It has to go, or the next case would have
        // two buttons for level 1.
        world.destroy(*content->children().front());
        world.step(frame);
    }
}

// Enter starts the selected level: the map selects the highest open one and shows it, also when
// it was left scrolled past it (the second world's card) and opens again.
TEST_F(LevelMap, OpensEveryTimeOnTheHighestOpenLevelSelectedAndScrolledIntoView) {
    placedButton(1, 300);
    rt::Entity& second = placedButton(2, 2000).level->entity();
    rt::Entity& third = placedButton(3, 2400).level->entity();
    content->parent()->setParent(worldsChoose.get());  // the map's own buttons
    // Names level 1 on purpose: when level 2 is held after opening, the map's own choice has taken
    // precedence over the panel's.
    worldsChoose->add<rt::FocusPanel>().firstSelected = content->findChild("Level 1");
    rt::EventSystem& events = *rt::EventSystem::current();
    GlobalValue::LevelHighest(2);
    world.step(frame);
    home->OpenWorldChoose();
    EXPECT_EQ(events.heldSelection(), &second);
    seconds(2);
    const float shown = scrollbar->value;
    // Level 2 at 2000 reaches the middle at about 0.79, so a value above 0.7 means that the map
    // did scroll to it.
    EXPECT_GT(shown, 0.7f);
    // Moves the bar to the right end, past level 2, so that the next opening has to bring it back.
    scrollbar->SetValue(1);
    home->OpenStartMenu();
    home->OpenWorldChoose();
    seconds(2);
    EXPECT_EQ(events.selected(), &second);
    EXPECT_NEAR(scrollbar->value, shown, 0.02f) << "the map shows the selected level again";

    // No button has the number 1003, so none counts as the current level and the selection must
    // come from the highest open button, level 3.
    GlobalValue::LevelHighest(1003);  // every level open: the last button there is
    home->OpenStartMenu();
    home->OpenWorldChoose();
    EXPECT_EQ(events.heldSelection(), &third);
}

TEST(WorldChooseUI, AutoScrollWithoutScrollbarOrCameraLogsWhyAndStops) {
    struct Case {
        bool scrollbar, camera;
        const char* error;
    };
    const Case cases[] = {{false, true, "WorldChooseUI: Scrollbar is not assigned."},
                          {true, false, "WorldChooseUI: MainCamera not found (Camera.main is null)."}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        rt::World scene;
        if (c.camera) scene.create("Camera").add<rt::Camera>();
        // The bar exists in both cases and only its assignment to the chooser differs, so the
        // first error is about the missing link.
        rt::Entity& bar = scene.create("Scrollbar");
        bar.add<rt::Scrollbar>();
        rt::Entity& panel = scene.create("Map");
        auto& chooser = panel.add<WorldChooseUI>();
        if (c.scrollbar) chooser.scrollbar = &bar;
        // Gives the scroll a level to go to, so that the part left out by the case is the one
        // thing it lacks.
        GlobalValue::currentHighestLevelObj = &scene.create("Level 9");
        rt::LogCapture log;
        scene.step(1.0f / 60);
        // The second step would log the error again if the scroll kept trying; the count of one
        // line below rules that out.
        scene.step(1.0f / 60);
        EXPECT_TRUE(log.contains(rt::LogLevel::Error, c.error));
        EXPECT_EQ(log.lines().size(), 1u);
    }
    // The entity it named went with its world, so the shared value is emptied for the tests that
    // follow.
    GlobalValue::currentHighestLevelObj = {};
}

}  // namespace
