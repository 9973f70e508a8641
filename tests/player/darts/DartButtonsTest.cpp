// Skill (dart) buttons: one dart in flight, the actions run once it has landed (or is put away),
// delivered by name; and the hit-effect button that acts a moment after its last press.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menus/navigation/NavigationRegistration.h"
#include "player/camera/CameraRegistration.h"
#include "player/darts/DartButtonManager.h"
#include "player/darts/DartButtonUI.h"
#include "player/darts/DartRegistration.h"
#include "runtime/anim/AnimRegistration.h"
#include "runtime/core/Log.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/EventSystem.h"
#include "session/SessionRegistration.h"
#include "tests/runtime/ui/UiFixture.h"
#include "world/WorldRegistration.h"

namespace {

/// What a skill's action reaches: it counts each call and keeps the value sent.
class Skill : public rt::Behaviour {
public:
    // Values are kept in call order, so one comparison checks how often the action ran, which
    // button sent it and in what sequence.
    std::vector<bool> fired;
    int plays = 0;
    void Fire(bool power) { fired.push_back(power); }
    void Play() { ++plays; }
};

// Two skill buttons aimed at one target, and a third at an entity without the operation; the
// dart and the layer it flies on are the shipped ones.
constexpr const char* kHud = R"({"name": "Canvas", "behaviours": [{"type": "Canvas"}, {"type": "EventSystem"}], "children": [
  {"name": "Target", "behaviours": [{"type": "Skill"}]},
  {"name": "Nothing"},
  {"name": "One", "behaviours": [{"type": "RectTransform", "anchoredPosition": [-200, 0], "sizeDelta": [64, 64]}, {"type": "Image"},
     {"type": "Button", "navigable": false, "onClick": [{"target": "One", "operation": "OnClick"}]},
     {"type": "DartButtonUI", "target": "Target", "message": "Fire", "setValue": false}]},
  {"name": "Two", "behaviours": [{"type": "RectTransform", "anchoredPosition": [200, 0], "sizeDelta": [64, 64]}, {"type": "Image"},
     {"type": "Button", "navigable": false, "onClick": [{"target": "Two", "operation": "OnClick"}]},
     {"type": "DartButtonUI", "target": "Target", "message": "Fire", "setValue": true}]},
  {"name": "Elsewhere", "behaviours": [{"type": "RectTransform", "anchoredPosition": [0, 200], "sizeDelta": [64, 64]}, {"type": "Image"},
     {"type": "Button", "navigable": false, "onClick": [{"target": "Elsewhere", "operation": "OnClick"}]},
     {"type": "DartButtonUI", "target": "Nothing", "message": "Fire"}]},
  {"name": "Shop", "behaviours": [{"type": "RectTransform", "sizeDelta": [64, 64]}, {"type": "Image"},
     {"type": "Button", "onClick": [{"target": "Shop", "operation": "OnClick"}]},
     {"type": "BtnShowDartHitFX", "dartFX": "Player/DartButtonHit", "targetScript": "Target"}]},
  {"template": "Player/DartButtonLayer"}]})";

// Builds a fresh HUD for each test and drives it by clicks and frames. A click goes through the
// button's named operation to its dart behaviour, which queues the action in DartButtonManager and
// sends the dart off; when the dart is switched off, the queued action is delivered to the target
// by name.
class DartButtons : public rt::test::UiFixture {
protected:
    // This hides the base version, which therefore has to be called explicitly. Every behaviour
    // type named in the HUD text must be registered before the text is built.
    static void SetUpTestSuite() {
        UiFixture::SetUpTestSuite();
        rt::registerAnimBehaviours();
        registerSessionBehaviours();
        registerWorldBehaviours();
        registerCameraBehaviours();
        registerNavigationBehaviours();
        registerDartBehaviours();
        // Messages are matched by these names, so they must agree with the "Fire" in the HUD text
        // and with the operation the hit button calls.
        rt::TypeRegistry::global().add<Skill>("Skill").operation("Fire", &Skill::Fire).operation("Play", &Skill::Play);
    }
    void SetUp() override {
        UiFixture::SetUp();
        hud = &make(kHud);
        input();
        // One frame passes before the test body, giving the new behaviours a chance to start
        // before the first press.
        step();
    }
    // Clicks the button directly instead of moving a pointer over it, so position and overlap play
    // no part.
    void press(const char* button) { part<rt::Button>(*hud, button).Click(); }
    void seconds(float s) {
        // Adding a half rounds to the nearest frame; plain truncation could lose one when the
        // product falls just below a whole number.
        for (int i = 0, n = static_cast<int>(s * 60 + 0.5f); i < n; ++i) step();
    }
    Skill& target() const { return part<Skill>(*hud, "Target"); }
    // The result of the search is not checked, so this may be used only while the HUD and its dart
    // layer exist.
    rt::Entity& dart() const { return *hud->findChild("DartLayer/Dart"); }

    // Owned by the world and left dangling once a test destroys the HUD; nothing may go through it
    // after that.
    rt::Entity* hud = nullptr;
};

TEST_F(DartButtons, ASecondPressWhileTheDartFliesIsIgnoredAndTheFirstActsWhenItLands) {
    press("One");
    step();
    press("Two");
    EXPECT_TRUE(dart().activeSelf());
    EXPECT_TRUE(DartButtonManager::Instance->isWorking);
    // Together with the earlier step this is 13 frames of flight, still too early; the next wait
    // brings it to 31, by which time the dart has landed.
    seconds(0.2f);
    EXPECT_TRUE(target().fired.empty()) << "nothing acts before the dart lands";
    seconds(0.3f);
    EXPECT_FALSE(dart().activeSelf());
    EXPECT_EQ(target().fired, std::vector<bool>{false}) << "only the first button's action, once";
    EXPECT_TRUE(DartButtonManager::ActionButton.empty());

    // Landing must clear the working flag as well as the list, or this press would be ignored like
    // the earlier one.
    press("Two");  // free again
    seconds(0.5f);
    EXPECT_EQ(target().fired, (std::vector<bool>{false, true}));
}

TEST_F(DartButtons, ADartPutAwayBeforeItLandsStillRunsTheWaitingAction) {
    press("Two");
    step();
    // No frame runs between this call and the check, so the action has to be delivered while the
    // dart is being switched off.
    dart().setActive(false);
    EXPECT_EQ(target().fired, std::vector<bool>{true});
    EXPECT_FALSE(DartButtonManager::Instance->isWorking);
}

TEST_F(DartButtons, ATargetWithoutTheOperationIsPassedOverQuietly) {
    // Capturing starts before the press, so messages from queuing, flight and delivery are all
    // seen.
    rt::LogCapture log;
    press("Elsewhere");
    seconds(0.5f);
    EXPECT_FALSE(DartButtonManager::Instance->isWorking);
    for (const rt::LogLine& line : log.lines()) EXPECT_NE(line.level, rt::LogLevel::Warning) << line.message;
    for (const rt::LogLine& line : log.lines()) EXPECT_NE(line.level, rt::LogLevel::Error) << line.message;
}

// The waiting list outlives no scene: a button or a HUD that goes while its dart flies leaves
// nothing behind to be called.
TEST_F(DartButtons, AHudLeftWhileTheDartFliesLeavesNothingWaiting) {
    press("One");
    step();
    world.destroy(*hud);
    step();
    // The list and the instance pointer are static and would outlive the HUD, so they have to be
    // emptied as it goes.
    EXPECT_TRUE(DartButtonManager::ActionButton.empty());
    EXPECT_EQ(DartButtonManager::Instance, nullptr);
}

TEST_F(DartButtons, TwoQuickPressesOfTheHitButtonActOnceAQuarterSecondAfterTheSecond) {
    press("Shop");
    seconds(0.1f);
    press("Shop");
    // This is 0.3 s after the first press but only 0.2 s after the second. No call yet shows that
    // the second press restarted the quarter-second wait; at 0.3 s after the second, exactly one
    // call has been made.
    seconds(0.2f);
    EXPECT_EQ(target().plays, 0);
    seconds(0.1f);
    EXPECT_EQ(target().plays, 1);
    seconds(0.5f);
    EXPECT_EQ(target().plays, 1);

    press("Shop");
    // Hiding the button cancels its pending call, unlike putting a dart away, which runs the
    // waiting action at once.
    hud->findChild("Shop")->setActive(false);
    seconds(0.5f);
    EXPECT_EQ(target().plays, 1) << "hidden, the button acts no more";
}

}  // namespace
