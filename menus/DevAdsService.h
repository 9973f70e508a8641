#pragma once
#include <vector>

#include "menus/AdsService.h"
#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"

/// A stand-in advertising service for development: a rewarded video is a labelled panel shown for
/// `videoSeconds` real seconds, then reported as `videoSucceeds` says. Banners are a labelled strip.
/// Put it in a scene only to play and test the video paths.
class DevAdsService final : public rt::Behaviour, public AdsService {
public:
    float videoSeconds = 3;     ///< real seconds the placeholder video lasts
    bool videoSucceeds = true;  ///< the outcome reported when it ends
    int reward = 1;             ///< amount reported with a success
    float rewardWait = 0;       ///< real seconds after a paid video before the next may pay
    rt::EntityRef videoPanel;   ///< shown while the video plays
    rt::EntityRef banner;       ///< shown while the banner is up
    int interstitialsShown = 0; ///< since the last ResetCounter

    void ShowBanner(bool show) override;
    void ShowRectangleBanner() override {}
    void HideRectangleBanner() override {}
    void ShowInterstitial(GameState state) override;
    void ShowRewardedVideo() override;
    void ResetCounter() override { interstitialsShown = 0; }
    float secondsUntilNextReward() const override;
    void subscribeRewarded(IAdResult& listener) override;
    void unsubscribeRewarded(IAdResult& listener) override;

    bool isPlayingVideo() const { return playing_; }

    void start() override;

private:
    rt::Routine playVideo();
    void setPlaying(bool playing);
    void report(bool success);

    std::vector<IAdResult*> listeners_;
    bool playing_ = false;
    float nextRewardAt_ = 0;  // unscaled time
};
