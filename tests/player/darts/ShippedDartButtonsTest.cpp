// The shipped Level 1's skill buttons: the dart key, the pad's button and a touch on the on-screen
// dart all press the HUD's skill button; the character's dart leaves once the button's dart has
// landed, and the cooldown shade shows while it flies.
#include <gtest/gtest.h>

#include "session/GlobalValue.h"
#include "tests/world/LevelOneScene.h"

namespace {

class ShippedDartButtons : public LevelOneScene {
protected:
    bool shown(const char* path) const {
        const rt::Entity* e = named("Menus").findChild(path);
        return e && e->activeInHierarchy();
    }
    void tap(const rt::InputEvent& down, const rt::InputEvent& up) {
        input->inject(down);
        world.step(kFrame);
        input->inject(up);
        world.step(kFrame);
    }
};

TEST_F(ShippedDartButtons, EachWayOfThrowingWaitsForTheSkillDartAndThrowsOnce) {
    const rt::Vec2 onScreenDart{1140, 430};  // the on-screen controls' dart button, right of the jump
    struct Way {
        const char* name;
        rt::InputEvent down, up;
    };
    const Way ways[] = {
        {"the dart key", rt::InputEvent::key(SDL_SCANCODE_L, true), rt::InputEvent::key(SDL_SCANCODE_L, false)},
        {"the pad's Y", rt::InputEvent::padButton(SDL_CONTROLLER_BUTTON_Y, true), rt::InputEvent::padButton(SDL_CONTROLLER_BUTTON_Y, false)},
        {"a touch", rt::InputEvent::touch({1, rt::PointerPhase::Down, onScreenDart}), rt::InputEvent::touch({1, rt::PointerPhase::Up, onScreenDart})},
    };
    // The first touch shows the on-screen controls.
    tap(rt::InputEvent::touch({1, rt::PointerPhase::Down, {640, 200}}), rt::InputEvent::touch({1, rt::PointerPhase::Up, {640, 200}}));
    ASSERT_TRUE(shown("Controller/Dart"));
    for (const Way& w : ways) {
        SCOPED_TRACE(w.name);
        const int darts = GlobalValue::Bullets();
        ASSERT_GT(darts, 0);
        tap(w.down, w.up);
        EXPECT_TRUE(shown("DartLayer/Dart")) << "the skill's dart flies to its button";
        EXPECT_TRUE(shown("GUI/DartSkill/Cooldown/Shade"));
        EXPECT_TRUE(shown("GUI/PowerDartSkill/Cooldown/Shade")) << "every skill cools down while the dart flies";
        tap(w.down, w.up);  // ignored: a dart is in flight
        EXPECT_EQ(GlobalValue::Bullets(), darts) << "the character waits for the dart to land";
        seconds(0.6f);
        EXPECT_FALSE(shown("DartLayer/Dart"));
        EXPECT_FALSE(shown("GUI/DartSkill/Cooldown/Shade"));
        EXPECT_EQ(GlobalValue::Bullets(), darts - 1) << "one dart thrown for the two presses";
    }
}

}  // namespace
