/*
 * Checks how a FocusPanel takes the selection when it is shown, keeps the arrows inside, runs its
 * back action and returns the selection when it is hidden. The scenes come from JSON; tests show
 * and hide panels with setActive(), send keys, pad buttons or pointer events, and read the
 * EventSystem's selection and the counter of "Target". FocusPanelTest works on one panel over a
 * HUD, and PanelSwap reuses its helpers for two panels that replace each other.
 */
#include "UiFixture.h"

#include "runtime/ui/Button.h"
#include "runtime/ui/EventSystem.h"

namespace rt::test {
namespace {

/// Hides its entity: a panel's own close action.
class Closer : public Behaviour {
public:
    void Close() { entity().setActive(false); }
};

// A HUD with a pause button the arrows must not reach, a menu button, and a hidden panel of two
// buttons whose back action and clicks hit the counter of "Target".
constexpr const char* kScreen = R"({"name": "Canvas", "behaviours": [{"type": "Canvas"}, {"type": "EventSystem", "firstSelected": "Menu"}],
  "children": [
    {"name": "Target", "behaviours": [{"type": "Counter"}]},
    {"name": "Pause", "behaviours": [{"type": "RectTransform", "anchoredPosition": [500, 300]}, {"type": "Image"},
        {"type": "Button", "navigable": false, "onClick": [{"target": "Target", "operation": "Hit"}]}]},
    {"name": "Menu", "behaviours": [{"type": "RectTransform", "anchoredPosition": [-400, 0]}, {"type": "Image"}, {"type": "Button"}]},
    {"name": "Panel", "active": false,
     "behaviours": [{"type": "Closer"},
                    {"type": "FocusPanel", "firstSelected": "Panel/Box/Yes", "onCancel": [{"target": "Target", "operation": "Set", "arg": 7.5}]}],
     "children": [{"name": "Box", "children": [
        {"name": "Yes", "behaviours": [{"type": "RectTransform", "anchoredPosition": [0, 100]}, {"type": "Image"},
            {"type": "Button", "onClick": [{"target": "Panel", "operation": "Close"}]}]},
        {"name": "No", "behaviours": [{"type": "RectTransform", "anchoredPosition": [0, -100]}, {"type": "Image"}, {"type": "Button"}]}]}]}]})";

class FocusPanelTest : public UiFixture {
protected:
    // Closer has to be registered before kScreen is made, because the panel's "Yes" button calls
    // its "Close" by name.
    static void SetUpTestSuite() {
        UiFixture::SetUpTestSuite();
        TypeRegistry::global().add<Closer>("Closer").operation("Close", &Closer::Close);
    }
    void SetUp() override {
        UiFixture::SetUp();
        canvas = &make(kScreen);
        input();
        step();
    }
    std::string selected() const {
        const Entity* e = EventSystem::current()->selected();
        return e ? e->name() : "none";
    }
    // The release is queued after the step, so it is handled in the next one; on return the effect
    // of the press can be checked.
    void padTap(SDL_GameControllerButton button) {
        input().inject(InputEvent::padButton(button, true));
        step();
        input().inject(InputEvent::padButton(button, false));
    }
    Entity& panel() const { return *canvas->findChild("Panel"); }
    Counter& target() const { return part<Counter>(*canvas, "Target"); }

    Entity* canvas = nullptr;
};

// Showing and hiding move the selection inside setActive(), which is why no step() comes before
// those checks.
TEST_F(FocusPanelTest, ShownItSelectsItsButtonHiddenItGivesTheSelectionBack) {
    Entity& box = *canvas->findChild("Panel/Box");
    // With Box hidden first, the panel is shown while its firstSelected, "Yes", is still hidden
    // inside it. The panel then waits and selects "Yes" as soon as Box appears.
    box.setActive(false);
    panel().setActive(true);
    EXPECT_EQ(selected(), "none") << "its first button is not shown yet";
    box.setActive(true);
    EXPECT_EQ(selected(), "Yes");
    tap(SDL_SCANCODE_DOWN);
    EXPECT_EQ(selected(), "No");
    // Menu at (-400, 0) lies to the left of "No" and would be the target if the panel did not
    // confine the arrows.
    tap(SDL_SCANCODE_LEFT);
    EXPECT_EQ(selected(), "No") << "the arrows stay on the open panel";
    panel().setActive(false);
    EXPECT_EQ(selected(), "Menu");
    // The buttons to the right of Menu are Yes and No, now hidden, and Pause, which has
    // "navigable": false.
    tap(SDL_SCANCODE_RIGHT);
    EXPECT_EQ(selected(), "Menu") << "hidden buttons and the pause button are passed by";
}

// "Set" stores 7.5 in the counter's last, so the initial -1 shows that the back action has not
// run.
TEST_F(FocusPanelTest, PadBGoesBackOnlyFromInsideThePanel) {
    padTap(SDL_CONTROLLER_BUTTON_B);
    EXPECT_EQ(target().last, -1) << "the selection is outside the panel";
    // Showing the panel moves the selection from Menu to "Yes", so the next B comes from inside.
    panel().setActive(true);
    padTap(SDL_CONTROLLER_BUTTON_B);
    EXPECT_EQ(target().last, 7.5f);
}

TEST_F(FocusPanelTest, PressingANonNavigableButtonClicksItAndKeepsTheSelection) {
    // Pause is at canvas (500, 300), which is UI (640 + 500, 360 - 300) = (1140, 60).
    pointer(PointerPhase::Down, {1140, 60});
    pointer(PointerPhase::Up, {1140, 60});
    step();
    EXPECT_EQ(target().clicks, 1);
    EXPECT_EQ(selected(), "Menu");
}

TEST_F(FocusPanelTest, TheUiHoldsTheKeysForTheWholeFrameOfAClickThatClosesItsPanel) {
    EventSystem& events = *EventSystem::current();
    // With nothing selected beforehand, the closing panel has no selection to give back, so
    // navigationInUse() can become false again.
    events.setSelected(nullptr);
    step();
    EXPECT_FALSE(events.navigationInUse());
    panel().setActive(true);
    EXPECT_TRUE(events.navigationInUse());
    // Return clicks "Yes", whose "Close" hides the panel during this step. Afterwards there is no
    // panel and no selection, yet navigationInUse() has to stay true until the next step, or the
    // game would react to the same key press.
    input().inject(InputEvent::key(SDL_SCANCODE_RETURN, true));
    step();
    EXPECT_FALSE(panel().activeSelf());
    EXPECT_EQ(events.selected(), nullptr);
    EXPECT_TRUE(events.navigationInUse()) << "the Return that closed it is not the game's";
    step();
    EXPECT_FALSE(events.navigationInUse());
}

// Two full panels that take each other's place: "Home" with two buttons, and "Options" that its
// second button opens; back on Options counts on "Target".
constexpr const char* kSwap = R"({"name": "Canvas", "behaviours": [{"type": "Canvas"}, {"type": "EventSystem", "cancelKeys": ["Escape", "AC Back"]}],
  "children": [
    {"name": "Target", "behaviours": [{"type": "Counter"}]},
    {"name": "Home", "behaviours": [{"type": "FocusPanel", "firstSelected": "Home/Play"}], "children": [
        {"name": "Play", "behaviours": [{"type": "RectTransform", "anchoredPosition": [0, 100]}, {"type": "Image"}, {"type": "Button"}]},
        {"name": "Open", "behaviours": [{"type": "RectTransform", "anchoredPosition": [0, -100]}, {"type": "Image"}, {"type": "Button"}]}]},
    {"name": "Options", "active": false,
     "behaviours": [{"type": "FocusPanel", "firstSelected": "Options/Close", "onCancel": [{"target": "Target", "operation": "Hit"}]}],
     "children": [
        {"name": "Close", "behaviours": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}]}]}]})";

class PanelSwap : public FocusPanelTest {
protected:
    // Calls UiFixture::SetUp() and not FocusPanelTest's, which would make kScreen as well. The
    // inherited helpers work on kSwap through canvas.
    void SetUp() override {
        UiFixture::SetUp();
        canvas = &make(kSwap);
        input();
        step();
    }
    Entity& home() const { return *canvas->findChild("Home"); }
    Entity& options() const { return *canvas->findChild("Options"); }
};

// Opened over the panel it replaces and closed before that panel comes back, a panel returns the
// selection to the button that opened it, not to the first button of the panel below.
TEST_F(PanelSwap, ClosingHandsTheSelectionBackToTheButtonThatOpenedIt) {
    // "Open" is not Home's firstSelected, so the last check can tell a returned selection from a
    // fresh one, which would be "Play".
    EventSystem::current()->setSelected(home().findChild("Open"));
    options().setActive(true);
    home().setActive(false);
    EXPECT_EQ(selected(), "Close");
    // Home is still hidden at this point, so "Open" can't be selected yet; it gets the selection
    // only when Home is shown again.
    options().setActive(false);
    home().setActive(true);
    EXPECT_EQ(selected(), "Open");
}

// The back keys are the scene's choice: a level keeps Escape for its pause. With nothing selected
// (a click on empty space) the open panel still goes back.
TEST_F(PanelSwap, BackKeysGoBackFromTheOpenPanelEvenWithNothingSelected) {
    struct Case {
        SDL_Scancode key;
        bool cancelKey, clearSelection;
        int backs;
    };
    for (const Case c : {Case{SDL_SCANCODE_ESCAPE, true, false, 1}, Case{SDL_SCANCODE_AC_BACK, true, false, 1},
                         Case{SDL_SCANCODE_ESCAPE, true, true, 1}, Case{SDL_SCANCODE_ESCAPE, false, false, 0}}) {
        SCOPED_TRACE(std::string(SDL_GetScancodeName(c.key)) + (c.clearSelection ? ", nothing selected" : "") +
                     (c.cancelKey ? "" : ", not a back key here"));
        EventSystem& events = *EventSystem::current();
        // An empty list means no key goes back, so the last row expects 0 backs from Escape.
        events.cancelKeys = c.cancelKey ? std::vector<SDL_Scancode>{SDL_SCANCODE_ESCAPE, SDL_SCANCODE_AC_BACK} : std::vector<SDL_Scancode>{};
        options().setActive(true);
        // Has to come after the panel is shown, since showing it selects "Close".
        if (c.clearSelection) events.setSelected(nullptr);
        // The counter adds up across rows, so it starts from zero for each.
        target().clicks = 0;
        tap(c.key);
        EXPECT_EQ(target().clicks, c.backs);
        // The back action only counts and leaves Options open, so it is hidden here for the next
        // row to open it afresh.
        options().setActive(false);
        step();
    }
}

}  // namespace
}  // namespace rt::test
