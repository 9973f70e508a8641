/*
 * Publishes the menu classes to the type registry, pairing each string name with a member pointer
 * so that data can set fields and call operations by name. One entry point fetches the global
 * registry, passes it to three helpers and then has the shop add its own types. The helpers keep
 * no state of their own. Members left out of a chain cannot be reached by name, though C++ code
 * can still use them.
 */
#include "menus/MenuRegistration.h"

#include "menus/ButtonColumn.h"
#include "menus/DevAdsService.h"
#include "menus/KeyUI.h"
#include "menus/LoadErrorPanel.h"
#include "menus/MenuManager.h"
#include "menus/Menu_AskSaveMe.h"
#include "menus/Menu_GUI.h"
#include "menus/Menu_Gamefinish.h"
#include "menus/Menu_Gameover.h"
#include "menus/Menu_StartScreen.h"
#include "menus/NotEnoughCoins.h"
#include "menus/WatchAdToFinishLevel.h"
#include "menus/shop/ShopRegistration.h"
#include "runtime/core/TypeRegistry.h"

namespace {

// The compiler checks the member pointers but not the strings. Renaming a member forces an edit
// here, while changing a string compiles quietly and leaves data that uses the old name without a
// match.
void registerMenuManager(rt::TypeRegistry& r) {
    // ShowGUI() has no entry, so it is reached through the C++ interface and not by name. The
    // paused, touch and loading state is left out too, as it belongs to the running level.
    r.add<MenuManager>("MenuManager")
        .field("Startmenu", &MenuManager::Startmenu)
        .field("GUI", &MenuManager::GUI)
        .field("Gameover", &MenuManager::Gameover)
        .field("GameFinish", &MenuManager::GameFinish)
        .field("GamePause", &MenuManager::GamePause)
        .field("Controller", &MenuManager::Controller)
        .field("SaveMe", &MenuManager::SaveMe)
        .field("Loading", &MenuManager::Loading)
        .field("soundImage", &MenuManager::soundImage)
        .field("musicImage", &MenuManager::musicImage)
        .field("soundImageOn", &MenuManager::soundImageOn)
        .field("soundImageOff", &MenuManager::soundImageOff)
        .field("musicImageOn", &MenuManager::musicImageOn)
        .field("musicImageOff", &MenuManager::musicImageOff)
        .field("slider", &MenuManager::slider)
        .field("progressText", &MenuManager::progressText)
        .operation("TurnSound", &MenuManager::TurnSound)
        .operation("TurnMusic", &MenuManager::TurnMusic)
        .operation("Pause", &MenuManager::Pause)
        .operation("NextLevel", &MenuManager::NextLevel)
        .operation("RestartGame", &MenuManager::RestartGame)
        .operation("HomeScene", &MenuManager::HomeScene)
        .operation("TurnController", &MenuManager::TurnController)
        .operation("TurnGUI", &MenuManager::TurnGUI)
        .operation("OpenSaveMe", &MenuManager::OpenSaveMe)
        .operation("Gamefinish", &MenuManager::Gamefinish)
        .operation("GameOver", &MenuManager::GameOver)
        .operation("ForceFinishLevel", &MenuManager::ForceFinishLevel);
}

void registerPanels(rt::TypeRegistry& r) {
    // timerCountDown is published, but opening the offer overwrites it from timer; timer and
    // timeStep are the values that set its length.
    r.add<Menu_AskSaveMe>("Menu_AskSaveMe")
        .field("timerTxt", &Menu_AskSaveMe::timerTxt)
        .field("timerImage", &Menu_AskSaveMe::timerImage)
        .field("timer", &Menu_AskSaveMe::timer)
        .field("timerCountDown", &Menu_AskSaveMe::timerCountDown)
        .field("btnWatchVideoAd", &Menu_AskSaveMe::btnWatchVideoAd)
        .field("timeStep", &Menu_AskSaveMe::timeStep)
        .operation("SaveByCoin", &Menu_AskSaveMe::SaveByCoin)
        .operation("WatchVideoAd", &Menu_AskSaveMe::WatchVideoAd)
        .operation("Continue", &Menu_AskSaveMe::Continue);
    r.add<Menu_Gamefinish>("Menu_Gamefinish").field("Buttons", &Menu_Gamefinish::Buttons);
    // This class publishes an operation and no fields, so data can place it and call it but has
    // nothing to set through this entry.
    r.add<Menu_Gameover>("Menu_Gameover").operation("TryAgain", &Menu_Gameover::TryAgain);
    r.add<Menu_StartScreen>("Menu_StartScreen").field("worldTxt", &Menu_StartScreen::worldTxt);
    r.add<Menu_GUI>("Menu_GUI")
        .field("bulletText", &Menu_GUI::bulletText)
        .field("grenadeTxt", &Menu_GUI::grenadeTxt)
        .field("liveTxt", &Menu_GUI::liveTxt)
        .field("dartTxt", &Menu_GUI::dartTxt)
        .field("dartsEmpty", &Menu_GUI::dartsEmpty)
        .field("grenadesEmpty", &Menu_GUI::grenadesEmpty)
        .field("emptyNoticeSeconds", &Menu_GUI::emptyNoticeSeconds)
        .field("soundEmpty", &Menu_GUI::soundEmpty)
        .operation("DartsEmpty", &Menu_GUI::DartsEmpty)
        .operation("GrenadesEmpty", &Menu_GUI::GrenadesEmpty);
    // The animator pointer is not a field because awake() finds it on the same entity. Get and
    // Used are also callable through the session's key interface, so both routes must keep the
    // same meaning.
    r.add<KeyUI>("KeyUI").operation("Get", &KeyUI::Get).operation("Used", &KeyUI::Used);
    // No operations are needed, since the column works from lateUpdate() alone. The class's own
    // values are top 0, step 76 and padding 0.
    r.add<ButtonColumn>("ButtonColumn")
        .field("items", &ButtonColumn::items)
        .field("top", &ButtonColumn::top)
        .field("step", &ButtonColumn::step)
        .field("padding", &ButtonColumn::padding);
    r.add<NotEnoughCoins>("NotEnoughCoins")
        .field("Panel", &NotEnoughCoins::Panel)
        .operation("ShowUp", &NotEnoughCoins::ShowUp)
        .operation("Close", &NotEnoughCoins::Close);
    // Show() is not an operation: it needs the error text, which its C++ caller supplies. The
    // default menuScene repeats the main menu name held separately in MenuManager.cpp, so renaming
    // that scene means changing both.
    r.add<LoadErrorPanel>("LoadErrorPanel")
        .field("fileText", &LoadErrorPanel::fileText)
        .field("reasonText", &LoadErrorPanel::reasonText)
        .field("menuScene", &LoadErrorPanel::menuScene)
        .operation("BackToMenu", &LoadErrorPanel::BackToMenu);
    r.add<WatchAdToFinishLevel>("WatchAdToFinishLevel")
        .field("buttonVideo", &WatchAdToFinishLevel::buttonVideo)
        .operation("WatchAd", &WatchAdToFinishLevel::WatchAd);
}

void registerAds(rt::TypeRegistry& r) {
    // interstitialsShown is left out as a running count that ResetCounter() clears. The advert
    // calls are not operations either; the menus reach them through AdsService::find().
    r.add<DevAdsService>("DevAdsService")
        .field("videoSeconds", &DevAdsService::videoSeconds)
        .field("videoSucceeds", &DevAdsService::videoSucceeds)
        .field("reward", &DevAdsService::reward)
        .field("rewardWait", &DevAdsService::rewardWait)
        .field("videoPanel", &DevAdsService::videoPanel)
        .field("banner", &DevAdsService::banner);
}

}  // namespace

void registerMenuBehaviours() {
    rt::TypeRegistry& r = rt::TypeRegistry::global();
    registerMenuManager(r);
    registerPanels(r);
    registerAds(r);
    // The shop registers its types in its own function, called here so that a program needs just
    // this one call to have both sets.
    registerShopBehaviours();
}
