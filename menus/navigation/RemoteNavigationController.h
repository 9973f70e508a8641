#pragma once
#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"
#include "runtime/ui/NavigationHandler.h"

/// The restart-or-menu choice of a panel worked with a remote: right goes from restart to menu,
/// left back, and with nothing selected (a touch beside the buttons) the restart button is
/// selected again on the next frame, the menu button when restart cannot be pressed.
class RemoteNavigationController final : public rt::Behaviour, public rt::NavigationHandler {
public:
    rt::EntityRef restartButton;
    rt::EntityRef menuButton;

    /// Selects restart, else menu, when nothing is selected and that button can be pressed.
    void EnsureButtonSelected();
    void OnRestartButtonClicked();
    void OnMenuButtonClicked();

    void start() override;
    void update() override;
    bool navigate(rt::Entity& selected, rt::Vec2 direction) override;

private:
    bool ready_ = false;  // both buttons set
};
