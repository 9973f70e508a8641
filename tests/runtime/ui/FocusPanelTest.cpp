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
    void padTap(SDL_GameControllerButton button) {
        input().inject(InputEvent::padButton(button, true));
        step();
        input().inject(InputEvent::padButton(button, false));
    }
    Entity& panel() const { return *canvas->findChild("Panel"); }
    Counter& target() const { return part<Counter>(*canvas, "Target"); }

    Entity* canvas = nullptr;
};

TEST_F(FocusPanelTest, ShownItSelectsItsButtonHiddenItGivesTheSelectionBack) {
    Entity& box = *canvas->findChild("Panel/Box");
    box.setActive(false);
    panel().setActive(true);
    EXPECT_EQ(selected(), "none") << "its first button is not shown yet";
    box.setActive(true);
    EXPECT_EQ(selected(), "Yes");
    tap(SDL_SCANCODE_DOWN);
    EXPECT_EQ(selected(), "No");
    tap(SDL_SCANCODE_LEFT);
    EXPECT_EQ(selected(), "No") << "the arrows stay on the open panel";
    panel().setActive(false);
    EXPECT_EQ(selected(), "Menu");
    tap(SDL_SCANCODE_RIGHT);
    EXPECT_EQ(selected(), "Menu") << "hidden buttons and the pause button are passed by";
}

TEST_F(FocusPanelTest, PadBGoesBackOnlyFromInsideThePanel) {
    padTap(SDL_CONTROLLER_BUTTON_B);
    EXPECT_EQ(target().last, -1) << "the selection is outside the panel";
    panel().setActive(true);
    padTap(SDL_CONTROLLER_BUTTON_B);
    EXPECT_EQ(target().last, 7.5f);
}

TEST_F(FocusPanelTest, PressingANonNavigableButtonClicksItAndKeepsTheSelection) {
    pointer(PointerPhase::Down, {1140, 60});
    pointer(PointerPhase::Up, {1140, 60});
    step();
    EXPECT_EQ(target().clicks, 1);
    EXPECT_EQ(selected(), "Menu");
}

TEST_F(FocusPanelTest, TheUiHoldsTheKeysForTheWholeFrameOfAClickThatClosesItsPanel) {
    EventSystem& events = *EventSystem::current();
    events.setSelected(nullptr);
    step();
    EXPECT_FALSE(events.navigationInUse());
    panel().setActive(true);
    EXPECT_TRUE(events.navigationInUse());
    input().inject(InputEvent::key(SDL_SCANCODE_RETURN, true));
    step();
    EXPECT_FALSE(panel().activeSelf());
    EXPECT_EQ(events.selected(), nullptr);
    EXPECT_TRUE(events.navigationInUse()) << "the Return that closed it is not the game's";
    step();
    EXPECT_FALSE(events.navigationInUse());
}

}  // namespace
}  // namespace rt::test
