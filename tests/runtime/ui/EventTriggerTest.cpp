/*
 * Checks on-screen controls that are held down by several fingers at once. Pointer events carry a
 * finger id; an EventTrigger turns the press and release on its control into operations on the
 * Controls behaviour, which logs them in order. The tests compare that log after fingers slide,
 * lift, or lose their control because it is hidden.
 */
#include "UiFixture.h"

#include "runtime/ui/EventSystem.h"
#include "runtime/ui/EventTrigger.h"

namespace rt::test {
namespace {

/// Records the operations the triggers run on it.
class Controls : public Behaviour {
public:
    std::vector<std::string> calls;
    void Press(std::string name) { calls.push_back(name + " down"); }
    void Release(std::string name) { calls.push_back(name + " up"); }
};

// Two held controls 400 units apart, A left of the centre and B right of it, and a plain button.
constexpr const char* kPad = R"({"name": "Canvas", "behaviours": [{"type": "Canvas"}, {"type": "EventSystem"}, {"type": "Controls"}],
  "children": [
    {"name": "A", "behaviours": [{"type": "RectTransform", "anchoredPosition": [-200, 0]}, {"type": "Image"},
        {"type": "EventTrigger", "pointerDown": [{"target": ".", "operation": "Press", "arg": "A"}],
                                 "pointerUp": [{"target": ".", "operation": "Release", "arg": "A"}]}]},
    {"name": "B", "behaviours": [{"type": "RectTransform", "anchoredPosition": [200, 0]}, {"type": "Image"},
        {"type": "EventTrigger", "pointerDown": [{"target": ".", "operation": "Press", "arg": "B"}],
                                 "pointerUp": [{"target": ".", "operation": "Release", "arg": "B"}]}]}]})";

class EventTriggerTest : public UiFixture {
protected:
    // This static hides the base version, so it has to call it. Controls must be registered before
    // kPad is made, under the type and operation names that kPad uses.
    static void SetUpTestSuite() {
        UiFixture::SetUpTestSuite();
        TypeRegistry::global().add<Controls>("Controls").operation("Press", &Controls::Press).operation("Release", &Controls::Release);
    }
    void SetUp() override {
        UiFixture::SetUp();
        canvas = &make(kPad);
        input();
        step();
    }
    // "." names the canvas here and in the triggers, so both controls write to one log.
    const std::vector<std::string>& calls() const { return part<Controls>(*canvas, ".").calls; }

    static constexpr Vec2 a{440, 360}, b{840, 360};
    Entity* canvas = nullptr;
};

TEST_F(EventTriggerTest, EachFingerPressesAndReleasesItsOwnControl) {
    pointer(PointerPhase::Down, a, 1);
    step();
    pointer(PointerPhase::Down, b, 2);
    // UI (600, 500) is canvas (-40, -140), away from A's centre.
    pointer(PointerPhase::Move, {600, 500}, 1);  // sliding off keeps the control held
    step();
    EXPECT_EQ(part<EventTrigger>(*canvas, "A").heldPointers(), 1);
    // The finger lifts far from A, yet A gets the release: the finger stays tied to the control it
    // pressed.
    pointer(PointerPhase::Up, {600, 500}, 1);
    step();
    pointer(PointerPhase::Up, b, 2);
    step();
    EXPECT_EQ(calls(), (std::vector<std::string>{"A down", "B down", "A up", "B up"}));
    EXPECT_EQ(EventSystem::current()->selected(), nullptr) << "held controls take no selection";
}

TEST_F(EventTriggerTest, HidingAHeldControlReleasesItOnce) {
    pointer(PointerPhase::Down, a, 1);
    step();
    // Hiding runs the release at once, before another step.
    canvas->findChild("A")->setActive(false);
    EXPECT_EQ(calls(), (std::vector<std::string>{"A down", "A up"}));
    canvas->findChild("A")->setActive(true);
    // This finger no longer holds A, so its lift must not log a second "A up".
    pointer(PointerPhase::Up, a, 1);  // the finger lifts after it came back
    step();
    EXPECT_EQ(calls().size(), 2u);
}

}  // namespace
}  // namespace rt::test
