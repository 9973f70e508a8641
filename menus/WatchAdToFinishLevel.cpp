/*
 * Offers the skip only while a following level and an ad service exist. Without a next level,
 * onEnable hides the button and disables the behaviour, so update does not show it again. A press
 * subscribes for the result, and the callback unsubscribes before going on.
 */
#include "menus/WatchAdToFinishLevel.h"

#include <string>

#include "menus/AdsService.h"
#include "menus/MenuManager.h"
#include "runtime/core/Entity.h"
#include "runtime/data/Template.h"
#include "session/GlobalValue.h"

void WatchAdToFinishLevel::onEnable() {
    // While level 4 is played, this looks for "Level Map 5".
    const std::string nextMap = "LevelMap/Final Level/Level Map " + std::to_string(GlobalValue::levelPlaying + 1);
    std::string missing;  // no next level is an answer here, not an error
    if (rt::Template::find(nextMap, &missing)) return;
    if (rt::Entity* button = buttonVideo.get()) button->setActive(false);
    setEnabled(false);
}

void WatchAdToFinishLevel::update() {
    rt::Entity* button = buttonVideo.get();
    const bool offered = AdsService::find(world()) != nullptr;
    if (button && button->activeSelf() != offered) button->setActive(offered);
}

void WatchAdToFinishLevel::WatchAd() {
    AdsService* ads = AdsService::find(world());
    if (!ads) return;
    // Subscribed before the request, so a result delivered during that call still arrives.
    ads->subscribeRewarded(*this);
    ads->ShowRewardedVideo();
}

void WatchAdToFinishLevel::AdsManager_AdResult(bool isSuccess, int /*rewarded*/) {
    if (AdsService* ads = AdsService::find(world())) ads->unsubscribeRewarded(*this);
    if (isSuccess && MenuManager::Instance) MenuManager::Instance->NextLevel();
}

void WatchAdToFinishLevel::onDestroy() {
    // Covers destruction while a video is still pending.
    if (AdsService* ads = AdsService::find(world())) ads->unsubscribeRewarded(*this);
}
