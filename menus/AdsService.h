#pragma once
#include "runtime/core/World.h"
#include "session/GameState.h"

class IAdResult;

/// The advertising service of a scene, if it has one. The menus skip every call when none exists.
class AdsService {
public:
    virtual ~AdsService() = default;
    /// The scene's service, or null: nothing is shown then and video offers stay hidden.
    static AdsService* find(const rt::World& world) { return world.findObjectOfType<AdsService>(); }

    virtual void ShowBanner(bool show) = 0;
    /// The larger banner of the splash screen.
    virtual void ShowRectangleBanner() = 0;
    virtual void HideRectangleBanner() = 0;
    /// May show a full-screen advert after the session reached `state` (pacing is the service's).
    virtual void ShowInterstitial(GameState state) = 0;
    /// Starts a rewarded video; its outcome goes to every subscriber.
    virtual void ShowRewardedVideo() = 0;
    /// Starts the pacing of interstitials afresh.
    virtual void ResetCounter() = 0;
    /// Real seconds until a rewarded video may pay again; 0 when one may be watched now.
    virtual float secondsUntilNextReward() const { return 0; }
    virtual void subscribeRewarded(IAdResult& listener) = 0;
    virtual void unsubscribeRewarded(IAdResult& listener) = 0;
};
