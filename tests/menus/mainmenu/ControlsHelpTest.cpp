#include <gtest/gtest.h>

#include <SDL_scancode.h>

#include "menus/mainmenu/ControlsHelp.h"
#include "menus/mainmenu/MainMenuRegistration.h"
#include "runtime/core/Log.h"
#include "runtime/core/TypeRegistry.h"
#include "runtime/core/World.h"
#include "runtime/input/KeyCodec.h"
#include "runtime/ui/Text.h"
#include "runtime/ui/UiRegistration.h"

namespace {

/// Key data as a level scene holds it: bound keys, one left unbound and one named after two words.
class HelpKeys : public rt::Behaviour {
public:
    SDL_Scancode keyJump = SDL_SCANCODE_UNKNOWN, keyShot = SDL_SCANCODE_UNKNOWN, keyMelee = SDL_SCANCODE_UNKNOWN,
                 keyPowerDart = SDL_SCANCODE_UNKNOWN;
    int lives = 3;  // not a key: never listed
};

class ControlsHelpTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        rt::registerUiBehaviours();
        registerMainMenuBehaviours();
        rt::TypeRegistry::global()
            .add<HelpKeys>("HelpKeys")
            .field("keyJump", &HelpKeys::keyJump)
            .field("keyShot", &HelpKeys::keyShot)
            .field("keyMelee", &HelpKeys::keyMelee)
            .field("lives", &HelpKeys::lives)
            .field("keyPowerDart", &HelpKeys::keyPowerDart);
    }
    /// A help reading `keys` as its key data, shown once.
    void show(const rt::Json& behaviours, std::vector<HelpRow> rows) {
        controls = rt::Template::fromJson("Test/Controls", {{"behaviours", behaviours}});
        rt::Entity& panel = world.create("Help");
        panel.setActive(false);
        keys = &world.create("Keys", &panel).add<rt::Text>();
        actions = &world.create("Actions", &panel).add<rt::Text>();
        auto& help = panel.add<ControlsHelp>();
        help.controls.tmpl = controls.get();
        help.keysBehaviour = "HelpKeys";
        help.rows = std::move(rows);
        help.keysText = &keys->entity();
        help.actionsText = &actions->entity();
        panel.setActive(true);
    }

    rt::World world;
    std::shared_ptr<const rt::Template> controls;
    rt::Text* keys = nullptr;
    rt::Text* actions = nullptr;
};

// The written rows come first with their keys filled in; a row whose key is unbound is left out;
// every other key of the data gets a row of its own, so a new control shows up by itself.
TEST_F(ControlsHelpTest, ListsTheWrittenRowsThenEveryOtherBoundKey) {
    rt::LogCapture log;
    show(rt::Json::parse(R"([{"type": "HelpKeys", "keyJump": "Space", "keyShot": "J", "keyPowerDart": "P"}])"),
         {{"Arrows", "run"}, {"Down + {keyJump}", "drop"}, {"{keyMelee}", "strike"}, {"{keyShot}", "shoot"}, {"{keyKick}", "kick"}});
    EXPECT_EQ(keys->text, "Arrows\nDown + Space\nJ\nP");
    EXPECT_EQ(actions->text, "run\ndrop\nshoot\npower dart");
    EXPECT_TRUE(log.contains(rt::LogLevel::Warning, "ControlsHelp: HelpKeys has no key \"keyKick\""));
}

TEST_F(ControlsHelpTest, KeyDataMissingFromTheTemplateIsAnErrorNamingIt) {
    rt::LogCapture log;
    show(rt::Json::parse(R"([{"type": "Other"}])"), {{"{keyJump}", "jump"}});
    EXPECT_EQ(keys->text, "");
    EXPECT_EQ(actions->text, "");
    EXPECT_TRUE(log.contains(rt::LogLevel::Error, "ControlsHelp: no HelpKeys in <Test/Controls>"));
}

}  // namespace
