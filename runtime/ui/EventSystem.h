#pragma once
#include <array>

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
/// nearest selectable that way and clicked by Return, keypad Enter or pad A; and the pointers'
/// enter, exit, down, up, click and drag, sent to the PointerHandler behaviours under them.
/// Reads the world's Input system each frame; without one it only keeps the selection.
class EventSystem : public Behaviour {
public:
    EntityRef firstSelected;            ///< selected when it starts
    bool sendNavigationEvents = true;   ///< false: the arrows and submit keys are left to the game

    /// The event system enabled last, or null.
    static EventSystem* current();

    Entity* selected() const { return selected_.get(); }
    /// Selects an entity (null clears the selection).
    void setSelected(Entity* entity) { selected_ = entity; }
    /// The layout of the last frame (what pointers were tested against).
    const UiLayout& layout() const { return layout_; }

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
    Selectable* selectable(Entity* e) const;
    static Entity* handlerOf(Entity* hit);
    template <class Fn> static void send(Entity* e, Fn fn);

    EntityRef selected_;
    UiLayout layout_;
    std::array<PointerState, 11> pointers_{};
};

}  // namespace rt
