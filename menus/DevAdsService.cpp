#include "menus/DevAdsService.h"

#include <algorithm>

#include "menus/IAdResult.h"
#include "runtime/core/Entity.h"
#include "runtime/core/Log.h"
#include "session/GameManager.h"

void DevAdsService::start() {
    if (rt::Entity* panel = videoPanel.get()) panel->setActive(false);
    if (rt::Entity* strip = banner.get()) strip->setActive(false);
}

void DevAdsService::ShowBanner(bool show) {
    if (rt::Entity* strip = banner.get()) strip->setActive(show);
}

void DevAdsService::ShowInterstitial(GameState state) {
    ++interstitialsShown;
    rt::Log::info("development ads: interstitial after state " + std::to_string(static_cast<int>(state)));
}

void DevAdsService::ShowRewardedVideo() {
    if (playing_) return;
    startRoutine(playVideo());
}

float DevAdsService::secondsUntilNextReward() const { return std::max(0.0f, nextRewardAt_ - time().unscaledTime); }

void DevAdsService::subscribeRewarded(IAdResult& listener) {
    if (std::find(listeners_.begin(), listeners_.end(), &listener) == listeners_.end()) listeners_.push_back(&listener);
}

void DevAdsService::unsubscribeRewarded(IAdResult& listener) {
    std::erase(listeners_, &listener);
}

// Real seconds: the menus that ask for a video have usually stopped game time. The session's
// flag holds the continue countdown while the video plays, as a real advert would.
rt::Routine DevAdsService::playVideo() {
    setPlaying(true);
    co_await rt::realSeconds(videoSeconds);
    setPlaying(false);
    report(videoSucceeds);
}

void DevAdsService::setPlaying(bool playing) {
    playing_ = playing;
    if (rt::Entity* panel = videoPanel.get()) panel->setActive(playing);
    if (GameManager::Instance) GameManager::Instance->isWatchingAd = playing;
}

// Listeners unsubscribe inside their callback, so call from a copy.
void DevAdsService::report(bool success) {
    if (success) nextRewardAt_ = time().unscaledTime + rewardWait;
    const std::vector<IAdResult*> listeners = listeners_;
    for (IAdResult* listener : listeners) listener->AdsManager_AdResult(success, success ? reward : 0);
}
