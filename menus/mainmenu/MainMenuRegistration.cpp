/*
 * Tells the global type registry about the main menu's behaviours: each class is added under a
 * string name, with member pointers for its data fields and for the methods that can be invoked by
 * name. Four helpers split the list by subject, and one public function runs them on the same
 * registry. The compiler checks the member pointers but not the strings, so data that names a
 * class, field or operation has to match the spelling used here. A new public member stays unknown
 * to the registry until it gets an entry.
 */
#include "menus/mainmenu/MainMenuRegistration.h"

#include "menus/mainmenu/ControlsHelp.h"
#include "menus/mainmenu/FlashScene.h"
#include "menus/mainmenu/LevelMapType.h"
#include "menus/mainmenu/MainMenuHelper.h"
#include "menus/mainmenu/MainMenuHomeScene.h"
#include "menus/mainmenu/MainMenuUpdateCoins.h"
#include "menus/mainmenu/MainMenu_ChracterChoose.h"
#include "menus/mainmenu/MainMenu_Level.h"
#include "menus/mainmenu/MainMenu_StartMenu.h"
#include "menus/mainmenu/MainMenu_World.h"
#include "menus/mainmenu/MapControllerUI.h"
#include "menus/mainmenu/OpenScene.h"
#include "menus/mainmenu/SavedDataNotice.h"
#include "menus/mainmenu/ScrollContent.h"
#include "menus/mainmenu/TimedLoadingScreen.h"
#include "menus/mainmenu/WorldChooseUI.h"
#include "runtime/core/TypeRegistry.h"

namespace {

// Covers the public data members of the home scene except the static Instance, which awake sets at
// run time. TurnExitPanel, OpenSettings, OpenShop and OpenLevelPages take a bool and LoadScene
// takes a string, so a caller by name has to supply that argument; the other operations take none.
void registerHomeScene(rt::TypeRegistry& r) {
    r.add<MainMenuHomeScene>("MainMenuHomeScene")
        .field("StartMenu", &MainMenuHomeScene::StartMenu)
        .field("WorldsChoose", &MainMenuHomeScene::WorldsChoose)
        .field("LoadingScreen", &MainMenuHomeScene::LoadingScreen)
        .field("Settings", &MainMenuHomeScene::Settings)
        .field("LevelPages", &MainMenuHomeScene::LevelPages)
        .field("ExitPanel", &MainMenuHomeScene::ExitPanel)
        .field("Shop", &MainMenuHomeScene::Shop)
        .field("soundManager", &MainMenuHomeScene::soundManager)
        .field("soundImage", &MainMenuHomeScene::soundImage)
        .field("musicImage", &MainMenuHomeScene::musicImage)
        .field("soundImageOn", &MainMenuHomeScene::soundImageOn)
        .field("soundImageOff", &MainMenuHomeScene::soundImageOff)
        .field("musicImageOn", &MainMenuHomeScene::musicImageOn)
        .field("musicImageOff", &MainMenuHomeScene::musicImageOff)
        .field("slider", &MainMenuHomeScene::slider)
        .field("progressText", &MainMenuHomeScene::progressText)
        .operation("TurnSound", &MainMenuHomeScene::TurnSound)
        .operation("TurnMusic", &MainMenuHomeScene::TurnMusic)
        .operation("TurnExitPanel", &MainMenuHomeScene::TurnExitPanel)
        .operation("ExitGame", &MainMenuHomeScene::ExitGame)
        .operation("Exit", &MainMenuHomeScene::Exit)
        .operation("OpenFacebook", &MainMenuHomeScene::OpenFacebook)
        .operation("OpenSettings", &MainMenuHomeScene::OpenSettings)
        .operation("OpenShop", &MainMenuHomeScene::OpenShop)
        .operation("OpenWorldChoose", &MainMenuHomeScene::OpenWorldChoose)
        .operation("OpenLevelPages", &MainMenuHomeScene::OpenLevelPages)
        .operation("OpenStartMenu", &MainMenuHomeScene::OpenStartMenu)
        .operation("LoadScene", &MainMenuHomeScene::LoadScene);
}

// Lists what data sets and what is invoked by name. Methods that other C++ code calls directly,
// such as hasScene and highestOpenIn, have no entry.
void registerLevelMap(rt::TypeRegistry& r) {
    r.add<WorldChooseUI>("WorldChooseUI")
        .field("scrollbar", &WorldChooseUI::scrollbar)
        .operation("Back_performed", &WorldChooseUI::Back_performed);
    // levelNumber decides the scene as well as the label: 7 makes the button load "Level 7". An
    // empty storyScene means the button goes straight to that scene.
    r.add<MainMenu_Level>("MainMenu_Level")
        .field("levelNumber", &MainMenu_Level::levelNumber)
        .field("imgLock", &MainMenu_Level::imgLock)
        .field("imgOpen", &MainMenu_Level::imgOpen)
        .field("imgPass", &MainMenu_Level::imgPass)
        .field("TextLevel", &MainMenu_Level::TextLevel)
        .field("storyScene", &MainMenu_Level::storyScene)
        .operation("LoadScene", &MainMenu_Level::LoadScene);
    // With distance above 0 the widths are not measured at all, so a value set in data has to suit
    // the content it moves.
    r.add<ScrollContent>("ScrollContent")
        .field("scrollbar", &ScrollContent::scrollbar)
        .field("content", &ScrollContent::content)
        .field("distance", &ScrollContent::distance);
    // firstLevel ties a world to level progress: with worldNumber 2 and firstLevel 11, a highest
    // level of 11 or more raises a lower worldReached to 2 when the button starts.
    r.add<MainMenu_World>("MainMenu_World")
        .field("worldNumber", &MainMenu_World::worldNumber)
        .field("Locked", &MainMenu_World::Locked)
        .field("firstLevel", &MainMenu_World::firstLevel);
    // howManyBlocks, step and levelPerBlock have to agree with how the buttons are laid out inside
    // BlockLevel, because pages and offsets are computed from them and not measured. newPosX and
    // currentPos are working state: onEnable recomputes both from the saved highest level, so
    // values given to them beforehand do not last.
    r.add<MapControllerUI>("MapControllerUI")
        .field("BlockLevel", &MapControllerUI::BlockLevel)
        .field("howManyBlocks", &MapControllerUI::howManyBlocks)
        .field("step", &MapControllerUI::step)
        .field("levelPerBlock", &MapControllerUI::levelPerBlock)
        .field("Dots", &MapControllerUI::Dots)
        .field("newPosX", &MapControllerUI::newPosX)
        .field("currentPos", &MapControllerUI::currentPos)
        .field("music", &MapControllerUI::music)
        .field("btnNext", &MapControllerUI::btnNext)
        .field("btnPre", &MapControllerUI::btnPre)
        .field("allowPressButton", &MapControllerUI::allowPressButton)
        .operation("SetCurrentWorld", &MapControllerUI::SetCurrentWorld)
        .operation("Next", &MapControllerUI::Next)
        .operation("Pre", &MapControllerUI::Pre)
        .operation("UnlockAllLevels", &MapControllerUI::UnlockAllLevels);
    r.add<LevelMapType>("LevelMapType").field("playerNoLimitLife", &LevelMapType::playerNoLimitLife);
}

void registerMenuHelpers(rt::TypeRegistry& r) {
    r.add<MainMenuHelper>("MainMenuHelper")
        .field("Helper", &MainMenuHelper::Helper)
        .operation("ShowHelper", &MainMenuHelper::ShowHelper)
        .operation("HideHelper", &MainMenuHelper::HideHelper);
    r.add<ControlsHelp>("ControlsHelp")
        .field("controls", &ControlsHelp::controls)
        .field("keysBehaviour", &ControlsHelp::keysBehaviour)
        .field("rows", &ControlsHelp::rows)
        .field("keysText", &ControlsHelp::keysText)
        .field("actionsText", &ControlsHelp::actionsText);
    // The cached count shown_ is private and has no entry; it has to start at a number that
    // differs from the saved count, or the first update would not write the text.
    r.add<MainMenuUpdateCoins>("MainMenuUpdateCoins").field("coins", &MainMenuUpdateCoins::coins);
    // This marker and the next have no members, so the name is all there is to register.
    r.add<MainMenu_StartMenu>("MainMenu_StartMenu");
    r.add<MainMenu_ChracterChoose>("MainMenu_ChracterChoose");
    // The default sceneName is only a placeholder, so each button has to set its own.
    r.add<OpenScene>("OpenScene").field("sceneName", &OpenScene::sceneName).operation("Open", &OpenScene::Open);
    // awake picks one of the two texts by address and start copies it to the message, so the
    // wording has to be in place before start runs. The countdown for seconds uses unscaled time,
    // so slowing or pausing game time does not hold the banner up.
    r.add<SavedDataNotice>("SavedDataNotice")
        .field("banner", &SavedDataNotice::banner)
        .field("message", &SavedDataNotice::message)
        .field("setAsideText", &SavedDataNotice::setAsideText)
        .field("notSavedText", &SavedDataNotice::notSavedText)
        .field("seconds", &SavedDataNotice::seconds);
}

void registerLoadingScreens(rt::TypeRegistry& r) {
    r.add<FlashScene>("FlashScene")
        .field("sceneLoad", &FlashScene::sceneLoad)
        .field("delay", &FlashScene::delay)
        .field("slider", &FlashScene::slider)
        .field("progressText", &FlashScene::progressText);
    // StartLoading takes seconds and SetProgress a fraction from 0 to 1. StartLoading also stores
    // its argument in durationSeconds, so that field changes at run time. The onComplete actions
    // run when a fill reaches its end; StopLoading does not run them.
    r.add<TimedLoadingScreen>("TimedLoadingScreen")
        .field("progressSlider", &TimedLoadingScreen::progressSlider)
        .field("fillImage", &TimedLoadingScreen::fillImage)
        .field("percentText", &TimedLoadingScreen::percentText)
        .field("durationSeconds", &TimedLoadingScreen::durationSeconds)
        .field("autoStart", &TimedLoadingScreen::autoStart)
        .field("useUnscaledTime", &TimedLoadingScreen::useUnscaledTime)
        .field("onComplete", &TimedLoadingScreen::onComplete)
        .operation("StartLoading", &TimedLoadingScreen::StartLoading)
        .operation("SetProgress", &TimedLoadingScreen::SetProgress)
        .operation("StopLoading", &TimedLoadingScreen::StopLoading);
}

}  // namespace

// No helper looks up what another one added, so the four calls do not depend on their order. The
// helpers are local to this file, so a new one has to be called from here or its classes stay
// unregistered.
void registerMainMenuBehaviours() {
    rt::TypeRegistry& r = rt::TypeRegistry::global();
    registerHomeScene(r);
    registerLevelMap(r);
    registerMenuHelpers(r);
    registerLoadingScreens(r);
}
