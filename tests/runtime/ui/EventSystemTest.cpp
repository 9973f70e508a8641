/*
 * Drives the UI with injected keys, pad buttons and pointer events and checks what gets selected,
 * clicked or dragged. A test builds a scene from a JSON string with make(), feeds events in and
 * mostly reads the outcome after step() or tap(); a Counter or PointerLog in the scene records
 * what the UI ran on it. EventSystemTest shares one grid of buttons, while the tests on plain
 * UiFixture build scenes of their own. Scene positions count from the canvas centre with y up,
 * pointer positions from the top-left corner with y down, so canvas (x, y) is UI (640 + x, 360 -
 * y).
 */
#include "UiFixture.h"

#include "runtime/core/Log.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/EventSystem.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/Scrollbar.h"
#include "runtime/ui/Slider.h"

namespace rt::test {
namespace {

// A 3 x 2 grid of buttons 200 units apart around the centre of a 1280 x 720 canvas; "B" (top
// middle) is not interactable and "F" sits in a locked canvas group. Every click hits the counter
// of "Target" (A and C with an argument-free "Hit", D through the code listener test).
constexpr const char* kGrid = R"({"name": "Canvas", "behaviours": [{"type": "Canvas"}], "children": [
    {"name": "Target", "behaviours": [{"type": "Counter"}]},
    {"name": "Events", "behaviours": [{"type": "EventSystem", "firstSelected": "A"}]},
    {"name": "A", "behaviours": [{"type": "RectTransform", "anchoredPosition": [-200, 100]}, {"type": "Image"},
                                 {"type": "Button", "onClick": [{"target": "Target", "operation": "Hit"}]}]},
    {"name": "B", "behaviours": [{"type": "RectTransform", "anchoredPosition": [0, 100]}, {"type": "Image"},
                                 {"type": "Button", "interactable": false, "onClick": [{"target": "Target", "operation": "Hit"}]}]},
    {"name": "C", "behaviours": [{"type": "RectTransform", "anchoredPosition": [200, 100]}, {"type": "Image"},
                                 {"type": "Button", "onClick": [{"target": "Target", "operation": "Hit"}]}]},
    {"name": "D", "behaviours": [{"type": "RectTransform", "anchoredPosition": [-200, -100]}, {"type": "Image"}, {"type": "Button"}]},
    {"name": "E", "behaviours": [{"type": "RectTransform", "anchoredPosition": [10, -120]}, {"type": "Image"}, {"type": "Button"}]},
    {"name": "Locked", "behaviours": [{"type": "CanvasGroup", "interactable": false}], "children": [
        {"name": "F", "behaviours": [{"type": "RectTransform", "anchoredPosition": [200, -100]}, {"type": "Image"},
                                     {"type": "Button", "onClick": [{"target": "Target", "operation": "Hit"}]}]}]}
]})";

class EventSystemTest : public UiFixture {
protected:
    // The grid has to exist before the step; once that step is done the EventSystem has its
    // firstSelected, "A", selected.
    void SetUp() override {
        UiFixture::SetUp();
        canvas = &make(kGrid);
        input();
        step();
    }
    // Usable only while the scene has an EventSystem. An empty selection comes back as "none", so
    // tests can compare plain strings.
    std::string selected() const {
        const Entity* e = EventSystem::current()->selected();
        return e ? e->name() : "none";
    }
    // The buttons share one Counter, so the expectations in a test are running totals, not clicks
    // per button.
    int clicks() const { return part<Counter>(*canvas, "Target").clicks; }
    Entity* canvas = nullptr;
};

// The moves form one walk: a move starts where the last one ended. From C at (200, 100), down
// would meet F at (200, -100), but F is locked, so the walk goes on to E at (10, -120). The
// repeated Right and Up check that a move with no candidate keeps the selection.
TEST_F(EventSystemTest, ArrowsMoveToTheNearestInteractableAndEnterClicks) {
    EXPECT_EQ(selected(), "A");
    struct Move {
        SDL_Scancode key;
        const char* lands;
    };
    // B is skipped (not interactable), F too (its group is locked); a way with nothing stays put.
    for (const Move m : {Move{SDL_SCANCODE_RIGHT, "C"}, Move{SDL_SCANCODE_RIGHT, "C"}, Move{SDL_SCANCODE_DOWN, "E"},
                         Move{SDL_SCANCODE_LEFT, "D"}, Move{SDL_SCANCODE_UP, "A"}, Move{SDL_SCANCODE_UP, "A"}}) {
        tap(m.key);
        EXPECT_EQ(selected(), m.lands);
    }
    // The walk ended on A, so Return and keypad Enter each add one hit to the counter.
    tap(SDL_SCANCODE_RETURN);
    tap(SDL_SCANCODE_KP_ENTER);
    EXPECT_EQ(clicks(), 2);
    // A is still the starting point for the pad move below, although it can no longer be clicked.
    part<Button>(*canvas, "A").interactable = false;
    tap(SDL_SCANCODE_RETURN);
    EXPECT_EQ(clicks(), 2) << "Enter on a button that is not interactable does nothing";
    // The d-pad follows the same path as the arrows: right from A skips B and lands on C, whose
    // click by the pad's A button is the third hit.
    input().inject(InputEvent::padButton(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true));
    step();
    EXPECT_EQ(selected(), "C");
    input().inject(InputEvent::padButton(SDL_CONTROLLER_BUTTON_A, true));
    step();
    EXPECT_EQ(clicks(), 3);
}

// A round button in the top-left corner over a column of three, and one button scrolled off the
// right edge. Straight ahead is not nearer: down from the corner is the column's top, not its
// bottom, and nothing off the screen is reached.
TEST_F(UiFixture, ArrowsGoToTheNearestButtonThatWayAmongThoseOnScreen) {
    // Seen from Corner, Top is 568 across and 299 down, Bottom 568 across and 514 down. Bottom is
    // nearer to straight down, but Top is closer: about 642 units between centres against 766.
    // Offscreen starts at x = 760 - 50 = 710, past the canvas edge at 640, so Beside has nothing
    // to its right.
    Entity& root = make(R"({"behaviours": [{"type": "Canvas"}], "children": [
        {"name": "Events", "behaviours": [{"type": "EventSystem"}]},
        {"name": "Corner", "behaviours": [{"type": "RectTransform", "anchoredPosition": [-568, 292], "sizeDelta": [88, 88]},
                                          {"type": "Image"}, {"type": "Button"}]},
        {"name": "Top", "behaviours": [{"type": "RectTransform", "anchoredPosition": [0, -7], "sizeDelta": [380, 88]},
                                       {"type": "Image"}, {"type": "Button"}]},
        {"name": "Middle", "behaviours": [{"type": "RectTransform", "anchoredPosition": [0, -114], "sizeDelta": [380, 88]},
                                          {"type": "Image"}, {"type": "Button"}]},
        {"name": "Bottom", "behaviours": [{"type": "RectTransform", "anchoredPosition": [0, -222], "sizeDelta": [380, 88]},
                                          {"type": "Image"}, {"type": "Button"}]},
        {"name": "Beside", "behaviours": [{"type": "RectTransform", "anchoredPosition": [300, -10], "sizeDelta": [100, 100]},
                                          {"type": "Image"}, {"type": "Button"}]},
        {"name": "Offscreen", "behaviours": [{"type": "RectTransform", "anchoredPosition": [760, -7], "sizeDelta": [100, 100]},
                                             {"type": "Image"}, {"type": "Button"}]}]})");
    input();
    step();
    EventSystem& events = *EventSystem::current();
    struct Move {
        const char* from;
        SDL_Scancode key;
        const char* lands;
    };
    // Rows whose start and landing are the same expect the arrow to find nothing and leave the
    // selection alone.
    const Move moves[] = {
        {"Corner", SDL_SCANCODE_DOWN, "Top"},   {"Corner", SDL_SCANCODE_RIGHT, "Top"}, {"Corner", SDL_SCANCODE_UP, "Corner"},
        {"Bottom", SDL_SCANCODE_UP, "Middle"},  {"Top", SDL_SCANCODE_LEFT, "Corner"},  {"Top", SDL_SCANCODE_RIGHT, "Beside"},
        {"Beside", SDL_SCANCODE_RIGHT, "Beside"},  // the next one is scrolled off the screen
        {"Beside", SDL_SCANCODE_LEFT, "Top"},   {"Middle", SDL_SCANCODE_RIGHT, "Beside"},
    };
    // The selection is set anew for each row, so unlike the walk over the grid the rows don't
    // depend on their order.
    for (const Move& m : moves) {
        SCOPED_TRACE(std::string(m.from) + " " + SDL_GetScancodeName(m.key));
        events.setSelected(root.findChild(m.from));
        tap(m.key);
        EXPECT_EQ(events.selected()->name(), m.lands);
    }
}

// A click needs the press and the release on the same interactable button; a press alone only
// shows as isPressed().
TEST_F(EventSystemTest, PointerClicksThePressedButtonOnlyWhenReleasedOverIt) {
    // A's centre: canvas (440, 460) with y up is UI (440, 260) with y down.
    const Vec2 a{440, 260}, c{840, 260};
    pointer(PointerPhase::Move, a);
    pointer(PointerPhase::Down, a);
    step();
    EXPECT_TRUE(part<Button>(*canvas, "A").isPressed());
    pointer(PointerPhase::Up, a);
    step();
    EXPECT_EQ(clicks(), 1);
    // Press, slide and release all arrive before one step(), so the outcome must not depend on a
    // frame passing between them. C would count a hit as well, so an unchanged total shows that
    // neither button was clicked.
    pointer(PointerPhase::Down, a);
    pointer(PointerPhase::Move, c);
    pointer(PointerPhase::Up, c);
    step();
    EXPECT_EQ(clicks(), 1) << "released over another button";
    // B sits at canvas (0, 100), which is UI (640, 260); F at (200, -100) is UI (840, 460). Both
    // have a "Hit" action, so a click getting through would raise the total.
    pointer(PointerPhase::Down, {640, 260});  // B: not interactable
    pointer(PointerPhase::Up, {640, 260});
    pointer(PointerPhase::Down, {840, 460});  // F: locked by its group
    pointer(PointerPhase::Up, {840, 460});
    step();
    EXPECT_EQ(clicks(), 1);
    // UI (20, 20) is canvas (-620, 340), up in the corner and far from the grid.
    pointer(PointerPhase::Down, {20, 20});
    step();
    EXPECT_EQ(selected(), "none") << "a press on empty space clears the selection";
}

// D has no onClick in the scene, so what runs here is exactly what the test adds. Click() is
// called directly, without input or a step.
TEST_F(EventSystemTest, CodeListenersRunBeforeDataActionsAndBadTargetsWarn) {
    Button& d = part<Button>(*canvas, "D");
    std::vector<std::string> order;
    // The listener holds order by reference, so order has to outlive it; removeAllListeners()
    // below drops it before order goes out of scope.
    d.addListener([&] { order.push_back("listener"); });
    d.onClick.push_back({canvas->findChild("Target"), "Hit", {}});
    // The target exists but has no such operation. That is found out only at the click, and gives
    // a warning instead of an exception; the "Hit" before it still counts.
    d.onClick.push_back({canvas->findChild("Target"), "Missing", {}});
    LogCapture log;
    d.Click();
    EXPECT_EQ(order, std::vector<std::string>{"listener"});
    EXPECT_EQ(clicks(), 1);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "Button \"D\": no behaviour of \"Target\" has an operation \"Missing\""));
    // Listeners and data actions are kept apart, so both have to be cleared before a click does
    // nothing.
    d.removeAllListeners();
    d.onClick.clear();
    d.Click();
    EXPECT_EQ(order.size(), 1u);

    // Unlike an unknown operation, these descriptions are refused while the scene is being made: a
    // target that is not found, an empty operation name, the key "args" instead of "arg", and an
    // object as the argument.
    for (const char* bad : {R"({"type": "Button", "onClick": [{"target": "Nope", "operation": "Hit"}]})",
                            R"({"type": "Button", "onClick": [{"target": ".", "operation": ""}]})",
                            R"({"type": "Button", "onClick": [{"target": ".", "operation": "Hit", "args": 1}]})",
                            R"({"type": "Button", "onClick": [{"target": ".", "operation": "Hit", "arg": {"x": 1}}]})"})
        EXPECT_THROW(make(std::string(R"({"behaviours": [)") + bad + "]}"), std::runtime_error) << bad;
}

// The Image is on Icon but the PointerLog is on its parent Panel, so the events have to climb one
// level to be recorded.
TEST_F(UiFixture, PointerHooksReachTheNearestHandlerUpTheTree) {
    Entity& root = make(R"({"behaviours": [{"type": "Canvas"}], "children": [
        {"name": "Panel", "behaviours": [{"type": "RectTransform", "sizeDelta": [400, 400]}, {"type": "PointerLog"}], "children": [
            {"name": "Icon", "behaviours": [{"type": "RectTransform"}, {"type": "Image"}]}]},
        {"name": "Events", "behaviours": [{"type": "EventSystem"}]}]})");
    // A reference to the live list, so the one comparison at the end covers all the steps.
    const auto& log = part<PointerLog>(root, "Panel").events;
    pointer(PointerPhase::Move, {640, 360});
    step();
    pointer(PointerPhase::Down, {640, 360});
    pointer(PointerPhase::Move, {650, 360});
    step();
    // A drag reports the distance from the last position, not from the press: 650 - 640 = 10, then
    // 900 - 650 = 250. The press keeps the drag going after "exit", though 900 is also past
    // Panel's right edge at 840.
    pointer(PointerPhase::Move, {900, 360});  // off the icon, still dragging
    pointer(PointerPhase::Up, {900, 360});
    step();
    EXPECT_EQ(log, (std::vector<std::string>{"enter", "down", "drag 10", "exit", "drag 250", "up"}));
}

// Both controls turn a position along their track into a value and write it back as anchors of
// their child rects, so the test checks the value and the anchors.
TEST_F(UiFixture, SliderAndScrollbarFollowDragsArrowsAndReportValues) {
    Entity& root = make(R"({"behaviours": [{"type": "Canvas"}], "children": [
        {"name": "Target", "behaviours": [{"type": "Counter"}]},
        {"name": "Events", "behaviours": [{"type": "EventSystem", "firstSelected": "Volume"}]},
        {"name": "Volume", "behaviours": [{"type": "RectTransform", "sizeDelta": [400, 40]}, {"type": "Image"},
            {"type": "Slider", "minValue": 0, "maxValue": 10, "value": 5, "fillRect": "Volume/Fill", "handleRect": "Volume/Handle",
             "onValueChanged": [{"target": "Target", "operation": "Set"}]}],
         "children": [{"name": "Fill", "behaviours": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 1], "sizeDelta": [0, 0]}]},
                      {"name": "Handle", "behaviours": [{"type": "RectTransform", "sizeDelta": [20, 0]}]}]},
        {"name": "List", "behaviours": [{"type": "RectTransform", "anchoredPosition": [0, -200], "sizeDelta": [40, 200]}, {"type": "Image"},
            {"type": "Scrollbar", "direction": "BottomToTop", "size": 0.5, "numberOfSteps": 3, "handleRect": "List/Handle"}],
         "children": [{"name": "Handle", "behaviours": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 0], "sizeDelta": [0, 0]}]}]}
    ]})");
    auto& slider = part<Slider>(root, "Volume");
    const Counter& target = part<Counter>(root, "Target");
    step();
    // Value 5 in the range 0 to 10 is the fraction 0.5, which becomes the right anchor of the
    // fill.
    EXPECT_NEAR(part<RectTransform>(root, "Volume/Fill").anchorMax.x, 0.5f, 1e-5);
    // The slider spans UI x 440 .. 840: a press at 540 is a quarter, a drag past the end the maximum.
    pointer(PointerPhase::Down, {540, 360});
    step();
    EXPECT_FLOAT_EQ(slider.value, 2.5f);
    EXPECT_FLOAT_EQ(target.last, 2.5f);
    // The y of 300 is above the slider, which spans 340 to 380, but a drag that began on it still
    // moves it. The x past the right end is clamped to the maximum.
    pointer(PointerPhase::Move, {2000, 300});
    pointer(PointerPhase::Up, {2000, 300});
    step();
    EXPECT_FLOAT_EQ(slider.value, 10);
    tap(SDL_SCANCODE_LEFT);
    EXPECT_FLOAT_EQ(slider.value, 9) << "a selected slider takes the arrows along it";
    EXPECT_EQ(EventSystem::current()->selected()->name(), "Volume");
    // (9 - 0) / 10 = 0.9 along the track.
    EXPECT_NEAR(part<RectTransform>(root, "Volume/Handle").anchorMin.x, 0.9f, 1e-5);

    // The scrollbar spans UI y 460 .. 660 bottom to top; three steps: 0, 0.5, 1.
    auto& bar = part<Scrollbar>(root, "List");
    // The press is (660 - 480) / 200 = 0.9 of the way up, and of the stops 0, 0.5 and 1 it ends at
    // 1.
    pointer(PointerPhase::Down, {640, 480});
    pointer(PointerPhase::Up, {640, 480});
    step();
    EXPECT_FLOAT_EQ(bar.value, 1) << "a press near the top snaps the handle up";
    // The press above selected the scrollbar, so Down goes to it and moves it by one stop, from 1
    // to 0.5.
    tap(SDL_SCANCODE_DOWN);
    EXPECT_FLOAT_EQ(bar.value, 0.5f);
    step();
    // The handle covers half the track (size 0.5), which leaves 0.5 to travel. At value 0.5 its
    // lower edge is 0.5 * 0.5 = 0.25 and its upper edge 0.25 + 0.5 = 0.75.
    EXPECT_NEAR(part<RectTransform>(root, "List/Handle").anchorMin.y, 0.25f, 1e-5);
    EXPECT_NEAR(part<RectTransform>(root, "List/Handle").anchorMax.y, 0.75f, 1e-5);
}

}  // namespace
}  // namespace rt::test
