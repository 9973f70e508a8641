// The remote's helpers on small screens: rings, the restart-or-menu choice, the developers' level
// list, the first-start notice, the play button's focus and the canvas switch.
#include <gtest/gtest.h>

#include <vector>

#include "menus/navigation/ConsentWindowController.h"
#include "menus/navigation/GameStateManager.h"
#include "menus/navigation/SceneSelectManager.h"
#include "menus/navigation/TVButtonNavigation.h"
#include "runtime/anim/Animator.h"
#include "runtime/core/Log.h"
#include "runtime/ui/Button.h"
#include "tests/menus/navigation/NavigationFixture.h"

namespace {

using rt::test::Counter;

// Makes the JSON of a 100 by 40 button whose click counts on the Counter at /Canvas/Target, so the
// screen around it needs an entity there. The extra text goes straight after the onClick list and
// must start with a comma, as in , "interactable": false.
std::string button(const char* name, int x, int y, const char* extra = "") {
    return std::string(R"({"name": ")") + name + R"(", "behaviours": [{"type": "RectTransform", "anchoredPosition": [)" +
           std::to_string(x) + ", " + std::to_string(y) + R"(], "sizeDelta": [100, 40]}, {"type": "Image"},
           {"type": "Button", "onClick": [{"target": "/Canvas/Target", "operation": "Hit"}])" + extra + "}]}";
}

// A row of three, laid out left to right, and a button elsewhere on the screen that the ring
// must not reach.
std::string ringScreen(const char* secondExtra = "") {
    // The ring sits on "Row" and so has three buttons. "Outside" lies 300 below them, where a Down
    // arrow that went by position could land; the extra text goes to "Two" alone.
    return R"({"name": "Canvas", "behaviours": [{"type": "Canvas"}, {"type": "EventSystem"}], "children": [
      {"name": "Target", "behaviours": [{"type": "Counter"}]},)" +
           button("Outside", 0, -300) + R"(,
      {"name": "Row", "behaviours": [{"type": "TVButtonNavigation"}], "children": [)" +
           button("One", -200, 0) + "," + button("Two", 0, 0, secondExtra) + "," + button("Three", 200, 0) + "]}]}";
}

class RingTest : public NavigationFixture {};

// The moves go One, Three, One, Two, One, Three: Left and Up step back, Right and Down step on,
// and both ends wrap. Down reaches "Two" although "Outside" is the button further down the screen.
TEST_F(RingTest, ArrowsWrapRoundTheRowAndReturnPressesTheSelectedButton) {
    rt::Entity& canvas = make(ringScreen());
    step();
    EXPECT_EQ(selected(), "One") << "the ring highlights its first button when it starts";
    struct Move {
        SDL_Scancode key;
        const char* lands;
    };
    for (const Move m : {Move{SDL_SCANCODE_LEFT, "Three"}, {SDL_SCANCODE_RIGHT, "One"}, {SDL_SCANCODE_DOWN, "Two"},
                         {SDL_SCANCODE_UP, "One"}, {SDL_SCANCODE_UP, "Three"}}) {
        press(m.key);
        EXPECT_EQ(selected(), m.lands);
    }
    press(SDL_SCANCODE_RETURN);
    // All the buttons share one Counter, so exactly 1 means that a single button was pressed, and
    // pressed once.
    EXPECT_EQ(part<Counter>(canvas, "Target").clicks, 1);
}

// "Two" is out of play in both passes, first because it is not interactable and then because it is
// hidden. Right from "One" must therefore land on "Three".
TEST_F(RingTest, AHiddenOrDisabledButtonIsPassedByAndAnEmptyRingDoesNothing) {
    for (const char* second : {R"(, "interactable": false)", ""}) {
        SCOPED_TRACE(second);
        rt::Entity& canvas = make(ringScreen(second));
        // Without extra JSON the button is a normal one, so this pass hides it instead. That
        // happens before the first step, so the ring starts with it hidden.
        if (!*second) canvas.findChild("Row/Two")->setActive(false);
        step();
        press(SDL_SCANCODE_RIGHT);
        EXPECT_EQ(selected(), "Three");
        // The old canvas brings its own EventSystem, and selected() reads the current one, so it
        // has to be gone before the next screen is made.
        world.destroy(canvas);
        step();
    }
    rt::Entity& empty = make(R"({"name": "Canvas", "behaviours": [{"type": "Canvas"}, {"type": "EventSystem"}],
                                 "children": [{"name": "Row", "behaviours": [{"type": "TVButtonNavigation"}]}]})");
    step();
    auto& ring = part<TVButtonNavigation>(empty, "Row");
    // With no buttons there is no index to wrap to; a move either way must leave it at 0.
    ring.Navigate(1);
    ring.Navigate(-1);
    EXPECT_EQ(ring.currentIndex, 0);
}

// Restart above menu, as the game-over panel has them.
constexpr const char* kChoice = R"({"name": "Canvas", "behaviours": [{"type": "Canvas"}, {"type": "EventSystem"},
    {"type": "RemoteNavigationController", "restartButton": "Restart", "menuButton": "Menu"}], "children": [
  {"name": "Target", "behaviours": [{"type": "Counter"}]},
  {"name": "Restart", "behaviours": [{"type": "RectTransform", "anchoredPosition": [0, 40], "sizeDelta": [200, 40]}, {"type": "Image"},
     {"type": "Button", "onClick": [{"target": "/Canvas/Target", "operation": "Hit"}]}]},
  {"name": "Menu", "behaviours": [{"type": "RectTransform", "anchoredPosition": [0, -40], "sizeDelta": [200, 40]}, {"type": "Image"},
     {"type": "Button"}]}]})";

class ChoiceTest : public NavigationFixture {};

// Right goes from Restart to Menu and a second Right stays there, so unlike the ring this pair
// does not wrap. Left goes back.
TEST_F(ChoiceTest, NothingSelectedRestartIsSelectedNextFrameAndTheSidewaysArrowsSwap) {
    rt::LogCapture log;
    rt::Entity& canvas = make(kChoice);
    step();
    EXPECT_EQ(selected(), "Restart");
    press(SDL_SCANCODE_RIGHT);
    EXPECT_EQ(selected(), "Menu");
    press(SDL_SCANCODE_RIGHT);
    EXPECT_EQ(selected(), "Menu");
    press(SDL_SCANCODE_LEFT);
    EXPECT_EQ(selected(), "Restart");
    // The keypad's Enter has to work like Return, which is used further down.
    press(SDL_SCANCODE_KP_ENTER);
    EXPECT_EQ(part<Counter>(canvas, "Target").clicks, 1) << "the button's own action still runs";
    // The Russian message says that the Restart button was pressed; the text has to match the log
    // exactly.
    EXPECT_TRUE(log.contains(rt::LogLevel::Info, "Кнопка Restart нажата."));

    // A touch beside the buttons clears the selection; the next frame gives it back, to the menu
    // button when restart cannot be pressed, and Enter on a disabled one does nothing.
    part<rt::Button>(canvas, "Restart").interactable = false;
    rt::EventSystem::current()->setSelected(nullptr);
    step();
    EXPECT_EQ(selected(), "Menu");
    // Puts the selection on the disabled button by hand. The count must stay at the 1 left by the
    // earlier Enter.
    rt::EventSystem::current()->setSelected(canvas.findChild("Restart"));
    press(SDL_SCANCODE_RETURN);
    EXPECT_EQ(part<Counter>(canvas, "Target").clicks, 1);
}

// The JSON names no menu button. Even though Restart exists and could be pressed, nothing gets
// selected. The Russian error says that the Restart or Menu buttons are not assigned.
TEST_F(ChoiceTest, WithAButtonMissingItSaysSoAndLeavesTheSelectionAlone) {
    rt::LogCapture log;
    make(R"({"name": "Canvas", "behaviours": [{"type": "Canvas"}, {"type": "EventSystem"},
        {"type": "RemoteNavigationController", "restartButton": "Restart"}], "children": [
      {"name": "Restart", "behaviours": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}]}]})");
    step();
    step();
    EXPECT_TRUE(log.contains(rt::LogLevel::Error, "Кнопки Restart или Menu не назначены в RemoteNavigationController."));
    EXPECT_EQ(selected(), "none");
}

// A menu button selected behind the developers' list, which is made from the scene list.
constexpr const char* kLevelList = R"({"name": "Canvas", "behaviours": [{"type": "Canvas"}, {"type": "EventSystem", "firstSelected": "Play"}],
  "children": [
  {"name": "Play", "behaviours": [{"type": "RectTransform", "anchoredPosition": [400, 0]}, {"type": "Image"}, {"type": "Button"}]},
  {"name": "Select", "behaviours": [{"type": "SceneSelectManager", "menu": "Select/Panel", "list": "Select/Panel/List",
      "buttonTemplate": "Menus/SceneSelectButton"}],
   "children": [{"name": "Panel", "active": false, "behaviours": [{"type": "FocusPanel"}],
      "children": [{"name": "List", "behaviours": [{"type": "RectTransform", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1]},
                                                    {"type": "ButtonColumn", "step": 50}]}]}]}]})";

// Gives the scene list three levels between two other scenes. The levels have no files, so opening
// one ends in the failure callback, which records the name while the test screen stays up.
class LevelListTest : public NavigationFixture {
protected:
    void SetUp() override {
        NavigationFixture::SetUp();
        scenes->setList({"MainMenu", "Level 41", "Level 42", "Level 45", "Sample"});
        scenes->setOnFailed([this](const std::string& scene, const std::string&) { loaded.push_back(scene); });
    }
    std::vector<std::string> loaded;  // the scenes asked for (no such files: they fail to load)
};

// Follows one session: open with S, wrap from the first level to the last and back, close from the
// second row, then open again and start a level.
TEST_F(LevelListTest, WithDevSOpensEveryLevelUpWrapsAndReturnOpensTheLevelPressed) {
    // Switched on before the screen is made, because the fixture's SetUp turned it off.
    DeveloperShortcuts::enabled = true;
    rt::Entity& canvas = make(kLevelList);
    step();
    auto& list = part<SceneSelectManager>(canvas, "Select");
    // Of the five scenes listed, "MainMenu" and "Sample" get no button.
    ASSERT_EQ(list.sceneButtons.size(), 3u) << "one button a level of the scene list";
    EXPECT_EQ(selected(), "Play") << "closed, the list leaves the menu's selection alone";

    press(SDL_SCANCODE_S);
    EXPECT_TRUE(list.isMenuOpened);
    EXPECT_EQ(selected(), "Level 41");
    press(SDL_SCANCODE_UP);
    EXPECT_EQ(selected(), "Level 45");
    press(SDL_SCANCODE_DOWN);
    EXPECT_EQ(selected(), "Level 41");
    // Moves to "Level 42" before closing, so that the index of 0 checked below proves a reset and
    // not just a list that never moved.
    press(SDL_SCANCODE_DOWN);
    press(SDL_SCANCODE_S);
    EXPECT_FALSE(canvas.findChild("Select/Panel")->activeSelf());
    EXPECT_EQ(selected(), "Play") << "closing gives the selection back";
    EXPECT_EQ(list.selectedIndex, 0);

    press(SDL_SCANCODE_S);
    EXPECT_EQ(selected(), "Level 41") << "it opens again on the first level";
    press(SDL_SCANCODE_DOWN);
    press(SDL_SCANCODE_RETURN);
    // The whole list is compared, so a second load or a load of another level would fail as well.
    EXPECT_EQ(loaded, std::vector<std::string>{"Level 42"});
}

// The shortcuts are off from SetUp. Both ways in are tried, the key and the direct call, and both
// must leave the panel hidden and the menu's selection in place.
TEST_F(LevelListTest, WithoutDevTheSKeyOpensNothing) {
    rt::Entity& canvas = make(kLevelList);
    step();
    press(SDL_SCANCODE_S);
    part<SceneSelectManager>(canvas, "Select").ToggleSceneSelectMenu();
    step();
    EXPECT_FALSE(canvas.findChild("Select/Panel")->activeSelf());
    EXPECT_EQ(selected(), "Play");
}

// The notice over a menu whose play button it hides while it is up.
constexpr const char* kNotice = R"({"name": "Canvas", "behaviours": [{"type": "Canvas"}, {"type": "EventSystem", "firstSelected": "Menu/Play"}],
  "children": [
  {"name": "Menu", "behaviours": [{"type": "FocusPanel", "firstSelected": "Menu/Play"}], "children": [
    {"name": "Play", "behaviours": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}, {"type": "PlayButtonAutoFocus"}]}]},
  {"name": "Notice", "behaviours": [{"type": "ConsentWindowController", "consentWindow": "Notice/Overlay/Window",
      "backgroundOverlay": "Notice/Overlay", "closeButton": "Notice/Overlay/Window/Close",
      "letsGoButton": "Notice/Overlay/Window/LetsGo", "playButton": "/Canvas/Menu/Play"}],
   "children": [{"name": "Overlay", "active": false, "behaviours": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1]},
       {"type": "Image"}, {"type": "Button", "navigable": false, "onClick": [{"target": "Notice", "operation": "OnBackgroundOverlayClick"}]},
       {"type": "FocusPanel", "firstSelected": "Notice/Overlay/Window/LetsGo"}],
     "children": [{"name": "Window", "children": [
       {"name": "Close", "behaviours": [{"type": "RectTransform", "anchoredPosition": [100, 100]}, {"type": "Image"},
          {"type": "Button", "onClick": [{"target": "Notice", "operation": "CloseWindow"}]}]},
       {"name": "LetsGo", "behaviours": [{"type": "RectTransform"}, {"type": "Image"},
          {"type": "Button", "onClick": [{"target": "Notice", "operation": "LetsGo"}]}]}]}]}]}]})";

// The notice remembers in a static flag that it has been shown. It is cleared before and after
// each test, or the notice of one test could keep the next one's from appearing.
class NoticeTest : public NavigationFixture {
protected:
    void SetUp() override {
        NavigationFixture::SetUp();
        ConsentWindowController::hasShownConsent = false;
    }
    void TearDown() override {
        ConsentWindowController::hasShownConsent = false;
        NavigationFixture::TearDown();
    }
    // Asks for the whole chain of parents: "Window" is active itself even while the "Overlay"
    // around it is hidden. The path starts below the canvas and must exist, as the result is used
    // unchecked.
    bool shown(const char* path) const { return canvas->findChild(path)->activeInHierarchy(); }
    // Kept out of SetUp so that a test can store the acceptance before the notice starts.
    void open() {
        canvas = &make(kNotice);
        step();
    }
    rt::Entity* canvas = nullptr;
};

// There are three states. With the notice up, the play button is hidden; after Close the window is
// gone but the shade stays and the play button shows; after LetsGo both are gone and the
// acceptance is stored. Close alone must not count as acceptance.
TEST_F(NoticeTest, CloseKeepsTheShadeAndItsTouchBringsTheNoticeBackLetsGoAcceptsIt) {
    open();
    EXPECT_TRUE(shown("Notice/Overlay/Window"));
    EXPECT_FALSE(shown("Menu/Play"));
    EXPECT_EQ(selected(), "LetsGo");

    press(SDL_SCANCODE_UP);  // to the close button, then press it
    ASSERT_EQ(selected(), "Close");
    press(SDL_SCANCODE_RETURN);
    EXPECT_FALSE(shown("Notice/Overlay/Window"));
    EXPECT_TRUE(shown("Notice/Overlay"));
    EXPECT_TRUE(shown("Menu/Play"));
    // The shade is marked as not navigable, so arrows should not lead to it, yet it can still be
    // selected from code and then pressed with Return.
    EXPECT_EQ(selected(), "Overlay") << "the remote stays on the shade over the menu";
    // Return clicks the shade, whose action is OnBackgroundOverlayClick, and that brings the
    // window back.
    press(SDL_SCANCODE_RETURN);
    EXPECT_TRUE(shown("Notice/Overlay/Window"));
    EXPECT_FALSE(ConsentWindowController::accepted());

    part<rt::Button>(*canvas, "Notice/Overlay/Window/LetsGo").Click();
    step();
    EXPECT_FALSE(shown("Notice/Overlay"));
    EXPECT_TRUE(shown("Menu/Play"));
    EXPECT_EQ(selected(), "Play");
    // Read from the store and not from the controller, since the stored value is what a later
    // start has to go by.
    EXPECT_EQ(rt::PrefsStore::instance().getInt(ConsentWindowController::kAcceptedKey), 1);
}

TEST_F(NoticeTest, AcceptedOnceTheNextStartShowsNoNotice) {
    // Stands in for an earlier run in which the notice was accepted, and has to be stored before
    // the controller starts.
    rt::PrefsStore::instance().setInt(ConsentWindowController::kAcceptedKey, 1);
    open();
    EXPECT_FALSE(shown("Notice/Overlay"));
    EXPECT_TRUE(shown("Menu/Play"));
    EXPECT_EQ(selected(), "Play");
}

// First a second controller beside a working one, then one that has no window at all.
TEST_F(NoticeTest, ASecondNoticeGoesAndAMissingWindowIsReported) {
    open();
    const rt::EntityRef second = &make(R"({"name": "Again", "behaviours": [{"type": "ConsentWindowController"}]})");
    step();
    // The newcomer removes its whole entity within a frame, and the shared instance pointer still
    // leads to the first notice.
    EXPECT_FALSE(second);
    EXPECT_EQ(ConsentWindowController::instance, &part<ConsentWindowController>(*canvas, "Notice"));

    rt::LogCapture log;
    // Belongs to no entity and has nothing assigned, so LetsGo must get by with a warning instead
    // of using the missing window.
    ConsentWindowController bare;
    bare.LetsGo();
    EXPECT_TRUE(log.contains(rt::LogLevel::Warning, "ConsentWindow or BackgroundOverlay is not assigned in the inspector!"));
}

// The play button takes the selection each time it is shown, unless a closing panel has just given
// it back to another button. Both cases are run on one menu, followed by a play button with no
// EventSystem at all.
TEST_F(NoticeTest, ThePlayButtonTakesTheSelectionWhenShownButNotFromAButtonAPanelHandedBack) {
    rt::Entity& menu = make(R"({"name": "Canvas", "behaviours": [{"type": "Canvas"}, {"type": "EventSystem"}], "children": [
      {"name": "Menu", "behaviours": [{"type": "FocusPanel"}], "children": [
        {"name": "Play", "active": false, "behaviours": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}, {"type": "PlayButtonAutoFocus"}]},
        {"name": "Settings", "behaviours": [{"type": "RectTransform", "anchoredPosition": [0, -100]}, {"type": "Image"}, {"type": "Button"}]}]},
      {"name": "Sub", "active": false, "behaviours": [{"type": "FocusPanel", "firstSelected": "Sub/Back"}], "children": [
        {"name": "Back", "behaviours": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}]}]}]})");
    step();
    // The selection is read with no step in between, so the play button must take it during
    // activation and not a frame later.
    menu.findChild("Menu/Play")->setActive(true);
    EXPECT_EQ(selected(), "Play");

    // Settings opens a panel over the menu; closed, it hands the selection back to Settings.
    rt::EventSystem::current()->setSelected(menu.findChild("Menu/Settings"));
    // The order matters: "Sub" opens while "Settings" is still selected, so it can remember that
    // button, and the menu is hidden after that.
    menu.findChild("Sub")->setActive(true);
    menu.findChild("Menu")->setActive(false);
    ASSERT_EQ(selected(), "Back");
    menu.findChild("Sub")->setActive(false);
    // Showing the menu enables the play button again as well, which is the moment it could wrongly
    // take the selection from "Settings".
    menu.findChild("Menu")->setActive(true);
    EXPECT_EQ(selected(), "Settings");

    rt::LogCapture log;
    // The canvas takes its EventSystem along, which leaves the lone play button below without one.
    world.destroy(menu);
    step();
    // Created inactive and then shown, since being shown is what makes it look for the
    // EventSystem. The Russian error says that none was found in the scene.
    make(R"({"name": "Lone", "active": false, "behaviours": [{"type": "PlayButtonAutoFocus"}]})").setActive(true);
    EXPECT_TRUE(log.contains(rt::LogLevel::Error, "EventSystem не найден в сцене!"));
}

// The shipped main menu button glows while a pointer is over it.
TEST_F(NavigationFixture, AMenuButtonGlowsWhileThePointerIsOverIt) {
    rt::Entity& canvas = make(R"({"name": "Canvas", "behaviours": [{"type": "Canvas"}, {"type": "EventSystem"}],
                                  "children": [{"template": "Menus/MainMenuButton"}]})");
    step();
    const auto& glow = part<rt::Animator>(canvas, "Button/Glow");
    // The point (640, 360) lies on the button and (40, 40) beside it. The third pass shows that
    // the glow comes back after the pointer has left once.
    for (const bool over : {true, false, true}) {
        pointer(rt::PointerPhase::Move, over ? rt::Vec2{640, 360} : rt::Vec2{40, 40});
        step();
        EXPECT_EQ(glow.getBool("holding"), over);
    }
}

// The same JSON is loaded under three names, so a difference in the result can come from the name
// alone. The level select name shows the "Select" canvas; the other two show "Game".
TEST_F(NavigationFixture, TheCanvasSwitchFollowsTheActiveScenesName) {
    const rt::Json scene = rt::Json::parse(R"({"entities": [{"name": "Root", "children": [{"name": "Game"}, {"name": "Select"}],
        "behaviours": [{"type": "GameStateManager", "gameCanvas": "Game", "levelSelectCanvas": "Select"}]}]})");
    struct Case {
        const char* scene;
        bool game;
    };
    for (const Case c : {Case{"MainMenu", true}, {"ZEM Level Select", false}, {"Level 1", true}}) {
        SCOPED_TRACE(c.scene);
        ASSERT_EQ(scenes->loadSceneNow(world, c.scene, scene), "");
        step();
        // Looked up again in each pass, because loading a scene replaces the entities of the one
        // before.
        const rt::Entity* root = world.findByName("Root");
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->findChild("Game")->activeSelf(), c.game);
        EXPECT_EQ(root->findChild("Select")->activeSelf(), !c.game);
    }
}

}  // namespace
