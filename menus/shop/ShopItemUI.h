#pragma once
#include <array>
#include <string>

#include "menus/IAdResult.h"
#include "runtime/audio/AudioClip.h"
#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"
#include "runtime/core/FieldCodec.h"

/// One stock row of the shop: what the player holds (darts, lives) beside a price, or the offer of
/// free coins for a rewarded video, with the wait until the next one. Refreshed every frame.
class ShopItemUI final : public rt::Behaviour, public IAdResult {
public:
    enum class ITEM_TYPE { buyDart = 0, watchVideo = 4, buyLive = 5 };

    ITEM_TYPE itemType = ITEM_TYPE::buyDart;
    int rewarded = 100;                 ///< coins the video offer promises
    float price = 100;
    rt::EntityRef watchVideocontainer;  ///< holds the video button; hidden while the wait runs
    const rt::AudioClip* soundRewarded = nullptr;
    rt::EntityRef priceTxt, rewardedTxt, rewardTimeCountDownTxt;

    /// The row's button: no action for any kind.
    void Buy() {}
    /// The video button: asks the advertising service for a rewarded video; its result pays.
    void WatchVideo();
    /// A video ended: a success adds the amount delivered with it to the saved coins, once.
    void AdsManager_AdResult(bool isSuccess, int rewarded) override;
    void UpdateStatus();

    void update() override { UpdateStatus(); }
    void onDisable() override;

private:
    void showVideoOffer();

    bool subscribed_ = false;  // waiting for the result of a video this row asked for
};

template <> struct rt::EnumNames<ShopItemUI::ITEM_TYPE> {
    static constexpr std::array names{"buyDart", "1", "2", "3", "watchVideo", "buyLive"};
};
