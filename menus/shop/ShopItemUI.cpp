#include "menus/shop/ShopItemUI.h"

#include <array>
#include <charconv>
#include <limits>
#include <string_view>

#include "menus/AdsService.h"
#include "menus/mainmenu/UiRefs.h"
#include "runtime/core/World.h"
#include "runtime/store/PrefsStore.h"
#include "runtime/ui/Text.h"
#include "session/GlobalValue.h"
#include "session/SoundManager.h"

namespace {

constexpr const char* kVideoReadyNotice = "VIDEO READY";

// Texts change rarely: assigning only on a change keeps the per-frame refresh free of allocations.
void setText(const rt::EntityRef& ref, std::string_view text) {
    if (auto* t = uiref::get<rt::Text>(ref); t && t->text != text) t->text = text;
}

/// A short text built in place: numbers and the characters between them.
class ShortText {
public:
    ShortText() = default;
    ShortText(const ShortText&) = delete;  // the end points into this buffer
    ShortText& operator=(const ShortText&) = delete;

    ShortText& operator<<(char c) {
        if (end_ < buffer_.end()) *end_++ = c;
        return *this;
    }
    ShortText& operator<<(int n) {
        end_ = std::to_chars(end_, buffer_.end(), n).ptr;
        return *this;
    }
    std::string_view view() const { return {buffer_.data(), static_cast<size_t>(end_ - buffer_.data())}; }

private:
    std::array<char, 32> buffer_{};
    char* end_ = buffer_.data();
};

}  // namespace

void ShopItemUI::UpdateStatus() {
    switch (itemType) {
    case ITEM_TYPE::buyDart:
        setText(priceTxt, (ShortText() << static_cast<int>(price)).view());
        setText(rewardedTxt, (ShortText() << GlobalValue::Bullets() << '/' << GlobalValue::getDartLimited()).view());
        break;
    case ITEM_TYPE::buyLive:
        setText(priceTxt, (ShortText() << static_cast<int>(price)).view());
        setText(rewardedTxt, (ShortText() << GlobalValue::SaveLives()).view());
        break;
    case ITEM_TYPE::watchVideo:
        setText(priceTxt, "FREE");
        setText(rewardedTxt, (ShortText() << '+' << rewarded).view());
        showVideoOffer();
        break;
    }
}

// The button shows whenever a video may pay, so the offer comes back once its wait is over; without
// an advertising service there is no video to watch.
void ShopItemUI::showVideoOffer() {
    if (!watchVideocontainer) return;
    const AdsService* ads = AdsService::find(world());
    const float wait = ads ? ads->secondsUntilNextReward() : 0;
    uiref::setActive(watchVideocontainer, ads && wait <= 0);
    if (ads && wait > 0) {
        const int seconds = static_cast<int>(wait);
        ShortText countdown;
        countdown << seconds / 60 << ':';
        if (seconds % 60 < 10) countdown << '0';
        setText(rewardTimeCountDownTxt, (countdown << seconds % 60).view());
    } else {
        setText(rewardTimeCountDownTxt, ads ? kVideoReadyNotice : "");
    }
}

void ShopItemUI::WatchVideo() {
    AdsService* ads = AdsService::find(world());
    if (!ads || ads->secondsUntilNextReward() > 0) return;
    SoundManager::Click();
    ads->subscribeRewarded(*this);
    subscribed_ = true;
    ads->ShowRewardedVideo();
}

void ShopItemUI::AdsManager_AdResult(bool isSuccess, int amount) {
    if (!subscribed_) return;  // not a video this row asked for
    subscribed_ = false;
    if (AdsService* ads = AdsService::find(world())) ads->unsubscribeRewarded(*this);
    if (!isSuccess || amount <= 0) return;
    const int coins = GlobalValue::SavedCoins();
    GlobalValue::SavedCoins(coins > std::numeric_limits<int>::max() - amount ? std::numeric_limits<int>::max() : coins + amount);
    rt::PrefsStore::instance().save();
    SoundManager::PlaySfx(soundRewarded);
    UpdateStatus();
}

// The service outlives the menu: a row that goes must not be called back.
void ShopItemUI::onDisable() {
    if (!subscribed_) return;
    subscribed_ = false;
    if (AdsService* ads = AdsService::find(world())) ads->unsubscribeRewarded(*this);
}
