/*
 * Enters eight behaviours in the global type registry, each under its class name, together with
 * pointers to the members that can be reached by name. Fields are entity references, settings and
 * state; operations are methods, among them the buttons' actions. The strings are independent of
 * the C++ identifiers: renaming a member in code leaves its registered name as it was.
 */
#include "menus/navigation/NavigationRegistration.h"

#include "menus/navigation/BtnPressFX.h"
#include "menus/navigation/ConsentWindowController.h"
#include "menus/navigation/ExitGame.h"
#include "menus/navigation/GameStateManager.h"
#include "menus/navigation/PlayButtonAutoFocus.h"
#include "menus/navigation/RemoteNavigationController.h"
#include "menus/navigation/SceneSelectManager.h"
#include "menus/navigation/TVButtonNavigation.h"
#include "runtime/core/TypeRegistry.h"

void registerNavigationBehaviours() {
    rt::TypeRegistry& r = rt::TypeRegistry::global();
    // `buttons` may stay empty, as start() then collects the buttons under the entity;
    // `currentIndex` picks the one highlighted first.
    r.add<TVButtonNavigation>("TVButtonNavigation")
        .field("buttons", &TVButtonNavigation::buttons)
        .field("currentIndex", &TVButtonNavigation::currentIndex)
        .operation("Navigate", &TVButtonNavigation::Navigate)
        .operation("HighlightButton", &TVButtonNavigation::HighlightButton);
    // Both fields must lead to a Button, or start() logs an error and the behaviour stays idle.
    // start() also adds the two click methods as listeners, so binding them to the same buttons in
    // data would run them twice a click.
    r.add<RemoteNavigationController>("RemoteNavigationController")
        .field("restartButton", &RemoteNavigationController::restartButton)
        .field("menuButton", &RemoteNavigationController::menuButton)
        .operation("EnsureButtonSelected", &RemoteNavigationController::EnsureButtonSelected)
        .operation("OnRestartButtonClicked", &RemoteNavigationController::OnRestartButtonClicked)
        .operation("OnMenuButtonClicked", &RemoteNavigationController::OnMenuButtonClicked);
    // OnSceneButtonPressed is not registered, since InitializeSceneButtons() attaches it to each
    // tagged button in code.
    r.add<SceneSelectManager>("SceneSelectManager")
        .field("sceneButtons", &SceneSelectManager::sceneButtons)
        .field("isMenuOpened", &SceneSelectManager::isMenuOpened)
        .field("selectedIndex", &SceneSelectManager::selectedIndex)
        .field("menu", &SceneSelectManager::menu)
        .field("list", &SceneSelectManager::list)
        .field("buttonTemplate", &SceneSelectManager::buttonTemplate)
        .field("namePrefix", &SceneSelectManager::namePrefix)
        .operation("ToggleSceneSelectMenu", &SceneSelectManager::ToggleSceneSelectMenu)
        .operation("InitializeSceneButtons", &SceneSelectManager::InitializeSceneButtons)
        .operation("SetSelectedButton", &SceneSelectManager::SetSelectedButton)
        .operation("ResetSelection", &SceneSelectManager::ResetSelection);
    // update() sets the canvases again every frame, so a state set through SetCanvasState lasts
    // only until then.
    r.add<GameStateManager>("GameStateManager")
        .field("gameCanvas", &GameStateManager::gameCanvas)
        .field("levelSelectCanvas", &GameStateManager::levelSelectCanvas)
        .operation("UpdateCanvasState", &GameStateManager::UpdateCanvasState)
        .operation("SetCanvasState", &GameStateManager::SetCanvasState);
    // Has no fields: it selects the entity it sits on.
    r.add<PlayButtonAutoFocus>("PlayButtonAutoFocus");
    // The accepted flag is static and not a field, so an instance's data sets only its widgets.
    r.add<ConsentWindowController>("ConsentWindowController")
        .field("consentWindow", &ConsentWindowController::consentWindow)
        .field("backgroundOverlay", &ConsentWindowController::backgroundOverlay)
        .field("closeButton", &ConsentWindowController::closeButton)
        .field("letsGoButton", &ConsentWindowController::letsGoButton)
        .field("playButton", &ConsentWindowController::playButton)
        .operation("ShowConsentWindow", &ConsentWindowController::ShowConsentWindow)
        .operation("CloseWindow", &ConsentWindowController::CloseWindow)
        .operation("LetsGo", &ConsentWindowController::LetsGo)
        .operation("OnBackgroundOverlayClick", &ConsentWindowController::OnBackgroundOverlayClick)
        .operation("ActivatePlayButtonIfNecessary", &ConsentWindowController::ActivatePlayButtonIfNecessary);
    r.add<ExitGame>("ExitGame").operation("QuitGame", &ExitGame::QuitGame);
    // hold() is private and driven by the pointer events, which leaves only the animator's entity
    // to set.
    r.add<BtnPressFX>("BtnPressFX").field("btnAnim", &BtnPressFX::btnAnim);
}
