// The shipped main menu worked with keys, a pad and a TV remote: where each arrow goes from each
// button, how back leaves each panel, what EXIT asks and the help's controls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/core/Application.h"
#include "runtime/core/TypeInfo.h"
#include "runtime/core/TypeRegistry.h"
#include "runtime/core/World.h"
#include "runtime/data/SceneManager.h"
#include "runtime/data/Template.h"
#include "runtime/input/Input.h"
#include "runtime/store/PrefsStore.h"
#include "runtime/ui/EventSystem.h"
#include "runtime/ui/Text.h"
#include "session/GlobalValue.h"
#include "tests/level-data/GameData.h"

namespace {

// Drives the menu scene through injected input alone and checks where the selection lands, which
// panels show and whether a quit was asked for. The fixture builds a world with a scene manager
// and an input system, and the tests then work in paths under the menu's canvas: select() places
// the selection, tap() plays a control through two frames, and selected() and shown() read the
// outcome. The panels are opened by key routes that start from a known button, so those routes
// rely on the same arrow moves that the first test checks. The last test compares the help text
// with the key bindings in the template data.
constexpr float kFrame = 1.0f / 60.0f;

// The shipped MainMenu scene in a world of its own, on a fresh save, fed keys as a player's are.
class MainMenuKeys : public ::testing::Test {
protected:
    // Runs once, before the first SetUp(), which needs the game data in place to load the scene
    // list and the scene.
    static void SetUpTestSuite() { loadGameData(); }
    void SetUp() override {
        // The prefs store, the quit flag and GlobalValue are reached through statics, so they
        // outlive the world of one test. They are reset before the scene loads, or progress or a
        // quit request from an earlier test could show up in this one.
        rt::PrefsStore::close();
        // Arrow moves depend on where the buttons lie on the screen, so the size is fixed to keep
        // the expected landings the same on each run.
        rt::Application::setScreenSize(1280, 720);
        rt::Application::resetQuit();
        GlobalValue::currentHighestLevelObj = {};
        auto* scenes = &world.addSystem(std::make_unique<rt::SceneManager>());
        // The world takes ownership of the system; the member is only a borrowed pointer for tap()
        // to inject events through, valid as long as the world is.
        input = &world.addSystem(std::make_unique<rt::Input>());
        std::string error;
        ASSERT_TRUE(scenes->loadList(&error)) << error;
        ASSERT_EQ(scenes->loadSceneNow(world, "MainMenu"), "");
        // The menu runs one frame before the test body starts, so the first tap meets a scene that
        // is already running.
        world.step(kFrame);
    }
    // ExitAsksFirstAndOnlyQuitEndsTheGame finishes with the quit flag set, so it is cleared here
    // as well as in SetUp().
    void TearDown() override {
        rt::PrefsStore::close();
        rt::Application::resetQuit();
    }

    /// A key, pad button or remote key pressed in one frame and released before the next.
    void tap(const std::string& control) {
        // The four characters of the prefix are cut off and the rest is SDL's own button name:
        // "pad:b" becomes "b". Other names are looked up as scancodes, and an unknown one fails
        // the test and returns from tap() without stepping the world.
        if (control.starts_with("pad:")) {
            const auto button = SDL_GameControllerGetButtonFromString(control.substr(4).c_str());
            input->inject(rt::InputEvent::padButton(button, true));
            world.step(kFrame);
            input->inject(rt::InputEvent::padButton(button, false));
        } else {
            const SDL_Scancode key = rt::Input::scancode(control);
            ASSERT_NE(key, SDL_SCANCODE_UNKNOWN) << control;
            input->inject(rt::InputEvent::key(key, true));
            world.step(kFrame);
            input->inject(rt::InputEvent::key(key, false));
        }
        // This second frame lets the menu see the release. Without it, two taps of the same key in
        // a row would not be separated by a frame with the key up.
        world.step(kFrame);
    }
    void taps(const std::vector<std::string>& controls) {
        for (const std::string& c : controls) tap(c);
    }
    /// An entity by its path under the menu's canvas ("StartMenu/Play").
    rt::Entity* entity(const std::string& path) const {
        // A wrong path is recorded as a failure here and comes back as null, so a misspelt path is
        // reported by name, and shown() then answers false.
        rt::Entity* menu = world.findByName("MainMenu");
        rt::Entity* e = menu ? menu->findChild(path) : nullptr;
        EXPECT_NE(e, nullptr) << path;
        return e;
    }
    bool shown(const std::string& path) const {
        const rt::Entity* e = entity(path);
        return e && e->activeInHierarchy();
    }
    void select(const std::string& path) { rt::EventSystem::current()->setSelected(entity(path)); }
    /// The selection's path under the menu's canvas, or "none".
    std::string selected() const {
        const rt::Entity* e = rt::EventSystem::current()->selected();
        if (!e) return "none";
        std::string path = e->name();
        // Climbs while the ancestor itself has a parent, which leaves the root canvas out of the
        // path. For Play under StartMenu under MainMenu, StartMenu is prepended and the loop stops
        // at MainMenu, giving "StartMenu/Play", the same form that entity() takes.
        for (const rt::Entity* p = e->parent(); p && p->parent(); p = p->parent()) path = p->name() + "/" + path;
        return path;
    }
    rt::World world;
    rt::Input* input = nullptr;
};

// From each button of each screen, each arrow: the nearest button that way on the screen (fresh
// progress: the locked world and levels cannot be reached; the map's scrollbar can, and scrolls).
TEST_F(MainMenuKeys, EachArrowFromEachButtonReachesTheNearestButtonThatWay) {
    // One arrow press: the button it starts on, the key name given to tap(), and the path expected
    // from selected(). Where lands equals from, nothing lies that way and the selection has to
    // stay.
    struct Move {
        const char *from, *arrow, *lands;
    };
    struct Screen {
        const char* name;
        std::vector<std::string> open;  // the keys that show it from the start menu
        std::vector<Move> moves;
    };
    // The moves need not mirror each other: Right from SettingsButton lands on ShopButton, but
    // Left from ShopButton lands on Exit. Each direction therefore has its own row, and moving a
    // button in the layout can change rows of its neighbours too.
    const std::vector<Screen> screens = {
        {"start menu", {}, {
            {"StartMenu/Help", "Down", "StartMenu/Play"}, {"StartMenu/Help", "Right", "StartMenu/Play"},
            {"StartMenu/Help", "Up", "StartMenu/Help"}, {"StartMenu/Help", "Left", "StartMenu/Help"},
            {"StartMenu/Play", "Up", "StartMenu/Help"}, {"StartMenu/Play", "Down", "StartMenu/SettingsButton"},
            {"StartMenu/Play", "Left", "StartMenu/Help"}, {"StartMenu/Play", "Right", "StartMenu/ShopButton"},
            {"StartMenu/SettingsButton", "Up", "StartMenu/Play"}, {"StartMenu/SettingsButton", "Down", "StartMenu/Exit"},
            {"StartMenu/SettingsButton", "Left", "StartMenu/Help"}, {"StartMenu/SettingsButton", "Right", "StartMenu/ShopButton"},
            {"StartMenu/Exit", "Up", "StartMenu/SettingsButton"}, {"StartMenu/Exit", "Down", "StartMenu/Exit"},
            {"StartMenu/Exit", "Left", "StartMenu/Help"}, {"StartMenu/Exit", "Right", "StartMenu/ShopButton"},
            {"StartMenu/ShopButton", "Left", "StartMenu/Exit"}, {"StartMenu/ShopButton", "Up", "StartMenu/SettingsButton"},
            {"StartMenu/ShopButton", "Down", "StartMenu/ShopButton"}, {"StartMenu/ShopButton", "Right", "StartMenu/ShopButton"}}},
        {"settings", {"Down", "Return"}, {
            {"Settings/Window/SoundRow/Switch", "Down", "Settings/Window/MusicRow/Switch"},
            {"Settings/Window/SoundRow/Switch", "Up", "Settings/Window/SoundRow/Switch"},
            {"Settings/Window/SoundRow/Switch", "Left", "Settings/Window/Back"},
            {"Settings/Window/SoundRow/Switch", "Right", "Settings/Window/SoundRow/Switch"},
            {"Settings/Window/MusicRow/Switch", "Up", "Settings/Window/SoundRow/Switch"},
            {"Settings/Window/MusicRow/Switch", "Down", "Settings/Window/Back"},
            {"Settings/Window/MusicRow/Switch", "Left", "Settings/Window/Back"},
            {"Settings/Window/MusicRow/Switch", "Right", "Settings/Window/MusicRow/Switch"},
            {"Settings/Window/Back", "Up", "Settings/Window/MusicRow/Switch"},
            {"Settings/Window/Back", "Right", "Settings/Window/MusicRow/Switch"},
            {"Settings/Window/Back", "Down", "Settings/Window/Back"}, {"Settings/Window/Back", "Left", "Settings/Window/Back"}}},
        {"exit question", {"Down", "Down", "Return"}, {
            {"ExitPanel/Window/Stay", "Right", "ExitPanel/Window/Quit"}, {"ExitPanel/Window/Stay", "Left", "ExitPanel/Window/Stay"},
            {"ExitPanel/Window/Stay", "Up", "ExitPanel/Window/Stay"}, {"ExitPanel/Window/Stay", "Down", "ExitPanel/Window/Stay"},
            {"ExitPanel/Window/Quit", "Left", "ExitPanel/Window/Stay"}, {"ExitPanel/Window/Quit", "Right", "ExitPanel/Window/Quit"}}},
        {"shop", {"Right", "Return"}, {
            {"Shop/Window/Upgrades/Sword/Buy", "Down", "Shop/Window/Upgrades/Darts/Buy"},
            {"Shop/Window/Upgrades/Darts/Buy", "Down", "Shop/Window/Upgrades/Pouch/Buy"},
            {"Shop/Window/Upgrades/Pouch/Buy", "Up", "Shop/Window/Upgrades/Darts/Buy"},
            {"Shop/Window/Upgrades/Sword/Buy", "Up", "Shop/Back"},
            {"Shop/Window/Upgrades/Sword/Buy", "Right", "Shop/Window/Upgrades/Sword/Buy"},
            {"Shop/Back", "Down", "Shop/Window/Upgrades/Sword/Buy"}}},
        {"level map", {"Return"}, {
            {"WorldsChoose/Map/Content/Level 1", "Up", "WorldsChoose/World 1"},
            {"WorldsChoose/Map/Content/Level 1", "Right", "WorldsChoose/Scrollbar"},
            {"WorldsChoose/Map/Content/Level 1", "Left", "WorldsChoose/Levels"},
            {"WorldsChoose/Map/Content/Level 1", "Down", "WorldsChoose/Scrollbar"},
            {"WorldsChoose/World 1", "Right", "WorldsChoose/Scrollbar"}, {"WorldsChoose/World 1", "Left", "WorldsChoose/Levels"},
            {"WorldsChoose/World 1", "Down", "WorldsChoose/Map/Content/Level 1"}, {"WorldsChoose/World 1", "Up", "WorldsChoose/World 1"},
            {"WorldsChoose/Levels", "Left", "WorldsChoose/Back"}, {"WorldsChoose/Levels", "Down", "WorldsChoose/Map/Content/Level 1"},
            {"WorldsChoose/Levels", "Right", "WorldsChoose/World 1"}, {"WorldsChoose/Levels", "Up", "WorldsChoose/Levels"},
            {"WorldsChoose/Back", "Right", "WorldsChoose/Levels"}, {"WorldsChoose/Back", "Down", "WorldsChoose/Map/Content/Level 1"}}},
    };
    for (const Screen& screen : screens) {
        SCOPED_TRACE(screen.name);
        // The open routes are counted from Play. Down, Down, Return, for example, passes
        // SettingsButton, reaches Exit and presses it.
        select("StartMenu/Play");
        taps(screen.open);
        for (const Move& m : screen.moves) {
            SCOPED_TRACE(std::string(m.from) + " " + m.arrow);
            // Selecting the start button anew for each row keeps the rows independent, so one
            // wrong landing does not spoil those after it.
            select(m.from);
            tap(m.arrow);
            EXPECT_EQ(selected(), m.lands);
        }
        // The start menu has no route to undo, and Escape there would open the exit question
        // instead of closing something.
        if (!screen.open.empty()) tap("Escape");
        ASSERT_TRUE(shown("StartMenu")) << "back did not return to the start menu";
        // One Escape may close only the panel. If the same press also reached the start menu, the
        // exit question would be open here.
        ASSERT_FALSE(shown("ExitPanel"));
    }
}

// Escape, a remote's Back and the pad's B close the open panel and give the selection back to the
// button that opened it; on the start menu itself back asks whether to quit.
TEST_F(MainMenuKeys, BackClosesThePanelAndReturnsToTheButtonThatOpenedIt) {
    // The route from Play, the panel it should open, the control that closes it, the selection
    // expected afterwards, and the screen that must be showing once the panel is gone.
    struct Case {
        const char* name;
        std::vector<std::string> open;
        const char *panel, *back, *returnsTo, *stillShown;
    };
    // The level grid is the nested case: Return opens the map on Level 1, Up goes to World 1, Left
    // to Levels, and Return opens the grid. Back must then lead to the map with Levels selected,
    // not straight to the start menu.
    const Case cases[] = {
        {"settings", {"Down", "Return"}, "Settings", "Escape", "StartMenu/SettingsButton", "StartMenu"},
        {"help", {"Up", "Return"}, "Helper", "AC Back", "StartMenu/Help", "StartMenu"},
        {"level map", {"Return"}, "WorldsChoose", "pad:b", "StartMenu/Play", "StartMenu"},
        {"level grid", {"Return", "Up", "Left", "Return"}, "LevelPages/Panel", "Escape", "WorldsChoose/Levels", "WorldsChoose"},
        {"exit question", {"Down", "Down", "Return"}, "ExitPanel", "AC Back", "StartMenu/Exit", "StartMenu"},
        {"shop", {"Right", "Return"}, "Shop", "AC Back", "StartMenu/ShopButton", "StartMenu"},
        {"exit question from the start menu's back", {"Escape"}, "ExitPanel", "Escape", "StartMenu/Play", "StartMenu"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        select("StartMenu/Play");
        taps(c.open);
        // Checked before going back, since a panel that never opened would also pass the check
        // that it is closed.
        ASSERT_TRUE(shown(c.panel));
        tap(c.back);
        EXPECT_FALSE(shown(c.panel));
        EXPECT_TRUE(shown(c.stillShown));
        EXPECT_EQ(selected(), c.returnsTo);
        // Brings a nested case back to the start menu for the next route; after the grid, one
        // Escape leaves the map. The limit of three makes a menu that is stuck end the loop
        // instead of hanging the test.
        for (int i = 0; i < 3 && !shown("StartMenu"); ++i) tap("Escape");
    }
    // Two of the cases open the exit question, and backing out of it must not count as an answer
    // to quit.
    EXPECT_FALSE(rt::Application::quitRequested());
}

// One stray press on EXIT only asks; a second one (on STAY, selected first) keeps the game on.
TEST_F(MainMenuKeys, ExitAsksFirstAndOnlyQuitEndsTheGame) {
    select("StartMenu/Exit");
    tap("Return");
    EXPECT_TRUE(shown("ExitPanel"));
    EXPECT_EQ(selected(), "ExitPanel/Window/Stay");
    tap("Return");
    EXPECT_FALSE(shown("ExitPanel"));
    EXPECT_FALSE(rt::Application::quitRequested());
    EXPECT_EQ(selected(), "StartMenu/Exit");
    // Opens the question again from Exit, this time with the keypad's enter, moves from Stay to
    // Quit and presses it.
    taps({"Keypad Enter", "Right", "Return"});
    EXPECT_TRUE(rt::Application::quitRequested());
}

// Every key of the key data that the levels read (the shipped Player/Controls template) is on a
// line of the help, beside what it does.
TEST_F(MainMenuKeys, TheHelpListsEveryKeyOfTheLevelsKeyData) {
    // There is no select() first, so this route depends on the selection the start menu makes by
    // itself: from Play, Up reaches Help.
    taps({"Up", "Return"});
    ASSERT_TRUE(shown("Helper"));
    const auto* keys = entity("Helper/Window/Keys")->get<rt::Text>();
    const auto* actions = entity("Helper/Window/Actions")->get<rt::Text>();
    ASSERT_TRUE(keys && actions);
    const auto lines = [](const std::string& text) {
        // Starts with one empty line, so a text with n line breaks gives n + 1 lines, blank ones
        // included. Both columns are split the same way, which makes their counts comparable.
        std::vector<std::string> out(1);
        for (char ch : text) {
            if (ch == '\n') out.emplace_back();
            else out.back().push_back(ch);
        }
        return out;
    };
    const std::vector<std::string> keyLines = lines(keys->text);
    EXPECT_EQ(keyLines.size(), lines(actions->text).size()) << "a key without its action or the other way";

    std::string error;
    const rt::Template* controls = rt::Template::find("Player/Controls", &error);
    ASSERT_NE(controls, nullptr) << error;
    // The field list comes from the registered type, so a key field added there is checked without
    // a change to this test.
    const rt::TypeInfo* type = rt::TypeRegistry::global().find("DefaultValueKeyboard");
    ASSERT_NE(type, nullptr);
    int bound = 0;
    for (const rt::Json& b : controls->root()["behaviours"]) {
        if (b.value("type", "") != "DefaultValueKeyboard") continue;
        for (const rt::FieldInfo& field : type->fields) {
            // Only fields of type "key" that the template writes as a string are checked; a field
            // missing from the data is skipped and not counted.
            if (std::string_view(field.type) != "key" || !b.contains(field.name) || !b[field.name].is_string()) continue;
            ++bound;
            const std::string key = b[field.name];
            bool listed = false;
            // The key must be the whole line or the end of a combination: "F" is found in "F" and
            // in "Down + F", but not in "F1". A plain substring search would accept that last one.
            for (const std::string& line : keyLines) listed = listed || line == key || line.ends_with("+ " + key);
            EXPECT_TRUE(listed) << field.name << " (" << key << ") is not in the help:\n" << keys->text;
        }
    }
    // With no matching behaviour or field the loops would check nothing and still pass, so a
    // minimum number of bindings is required.
    EXPECT_GE(bound, 5) << "the shipped key data was not read";
}

}  // namespace
