#pragma once
#include <vector>

#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"
#include "runtime/ui/NavigationHandler.h"

/// A ring of buttons stepped with the arrows, wrapping at both ends: left or up goes back, right
/// or down goes on, and Return or keypad Enter presses the selected one. The ring is `buttons` as
/// the data lists them, else the buttons under its own entity (a row of a panel) collected when it
/// starts: never every button of the scene, which would reach into what the panel covers.
class TVButtonNavigation final : public rt::Behaviour, public rt::NavigationHandler {
public:
    std::vector<rt::EntityRef> buttons;  ///< the ring; listed in data, a panel shown in play allocates nothing
    int currentIndex = 0;

    /// Steps the selection `direction` (-1 or +1) buttons round the ring, past hidden and
    /// disabled ones.
    void Navigate(int direction);
    /// Makes the button at `index` the UI's selection.
    void HighlightButton(int index);

    void start() override;
    bool navigate(rt::Entity& selected, rt::Vec2 direction) override;

private:
    bool usable(int index) const;
};
