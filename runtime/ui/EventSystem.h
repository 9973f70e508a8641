#pragma once
#include <SDL_scancode.h>

#include <array>
#include <cstdint>
#include <vector>

#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"
#include "runtime/core/Vector.h"
#include "runtime/ui/PointerHandler.h"
#include "runtime/ui/UiLayout.h"

namespace rt {

class Input;
struct PointerEvent;
class Selectable;

/// The scene's UI input: the current selection, moved by the arrows (keyboard, pad, remote) to the
/// nearest navigable selectable on screen that way, clicked by Return, keypad Enter or pad A, and
/// stepped first by a NavigationHandler of the selection's panel when it has one, and
/// sent back by the pad's B or a `cancelKeys` key (to the nearest CancelHandler at or above it, or
/// with nothing there to the top-most open one); and the pointers' enter, exit, down, up, click and
/// drag, sent to the PointerHandler behaviours under them, each pointer on its own (a finger on a
/// stick and one on a button at once). A selection that is hidden or disabled counts as none.
/// Reads the world's Input system each frame; without one it only keeps the selection.
class EventSystem : public Behaviour {
public:
    EntityRef firstSelected;            ///< selected when it starts
    bool sendNavigationEvents = true;   ///< false: the arrows and submit keys are left to the game
    /// Keys that go back like the pad's B (Escape, a remote's Back). None by default: a scene whose
    /// game takes those keys itself (pause) leaves them to it.
    std::vector<SDL_Scancode> cancelKeys;

    /// The event system enabled last, or null.
    static EventSystem* current();

    /// The selected entity while it is live and selectable, else null.
    Entity* selected() const;
    /// The selection as it was set, even while hidden (it becomes live when shown), or null.
    Entity* heldSelection() const { return selected_.get(); }
    /// Selects an entity (null clears the selection). One that is hidden now becomes the
    /// selection when it is shown.
    void setSelected(Entity* entity);
    /// True while the selection is live, or when it was at some moment of this frame (a click
    /// that closed its own panel): the arrows, Return, keypad Enter and the pad's A and B then
    /// belong to the UI, and game controls sharing them should stand aside.
    bool navigationInUse() const;
    /// The world's UI layout, as pointers were tested against it.
    const UiLayout& layout() const { return UiLayout::of(world()); }

    void onEnable() override;
    void onDisable() override;
    void start() override;
    void update() override;

private:
    struct PointerState {
        EntityRef hovered, pressed;
        Vec2 position{}, pressPosition{};
    };

    void handlePointer(const PointerEvent& p, Vec2 screen);
    void navigate(const Input& input);
    void move(Vec2 direction);
    bool isTarget(const UiNode& n, const Selectable* current, const Entity* scope) const;
    void cancel();
    static bool cancelAt(Entity& e);
    static bool navigateAt(Entity& selected, Vec2 direction);
    Selectable* selectable(Entity* e) const;
    void noteLiveSelection();
    static Entity* handlerOf(Entity* hit);
    template <class Fn> static void send(Entity* e, Fn fn);

    EntityRef selected_;
    int64_t liveSelectionFrame_ = -1;  // the last frame in which the selection was live
    std::array<PointerState, 11> pointers_{};
};

}  // namespace rt
