#pragma once
#include <string>
#include <vector>

#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"
#include "runtime/data/TemplateRef.h"
#include "runtime/ui/NavigationHandler.h"

/// The developers' list of every level, opened and closed with the S key: up and down step through
/// it round the ends, Return opens the scene a button is named after. A shortcut that skips the
/// locks, so it works only when the program runs with --dev; players never see it.
class SceneSelectManager final : public rt::Behaviour, public rt::NavigationHandler {
public:
    std::vector<rt::EntityRef> sceneButtons;  ///< the buttons tagged "SceneButton", collected when it starts
    bool isMenuOpened = false;
    int selectedIndex = 0;
    rt::EntityRef menu;             ///< the list's panel, shown while it is open
    rt::EntityRef list;             ///< where a button is made for each scene that `namePrefix` picks
    rt::TemplateRef buttonTemplate; ///< the button made per scene (tagged "SceneButton")
    std::string namePrefix = "Level ";  ///< the scenes of the scene list that get a button

    /// Opens the list on the button at `selectedIndex`, or closes it, giving the selection back.
    void ToggleSceneSelectMenu();
    /// Collects the tagged buttons and makes each open the scene it is named after.
    void InitializeSceneButtons();
    /// Selects the button at `index` (clearing the selection first).
    void SetSelectedButton(int index);
    /// Loads the scene named like the pressed button's entity.
    void OnSceneButtonPressed(rt::Entity& button);
    void ResetSelection();

    void awake() override;
    void start() override;
    void update() override;
    bool navigate(rt::Entity& selected, rt::Vec2 direction) override;

private:
    void makeButtons();
};
