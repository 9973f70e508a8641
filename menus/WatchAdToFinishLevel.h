#pragma once
#include "menus/IAdResult.h"
#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"

/// Offers a rewarded video that skips to the next level; hidden when there is no next level or no
/// advertising service.
class WatchAdToFinishLevel final : public rt::Behaviour, public IAdResult {
public:
    rt::EntityRef buttonVideo;

    /// Asks for the video; a success goes on to the next level.
    void WatchAd();
    void AdsManager_AdResult(bool isSuccess, int rewarded) override;

    void onEnable() override;
    void update() override;
    void onDestroy() override;
};
