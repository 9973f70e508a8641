#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "menus/AdsService.h"
#include "menus/IAdResult.h"
#include "menus/NotEnoughCoins.h"
#include "menus/shop/ShopItemUI.h"
#include "menus/shop/UpgradeItemUI.h"
#include "runtime/audio/Audio.h"
#include "runtime/audio/AudioClip.h"
#include "runtime/audio/NullAudioDevice.h"
#include "runtime/core/World.h"
#include "runtime/store/PrefsStore.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Text.h"
#include "session/SoundManager.h"

/// An advertising service whose videos end when the test says, with the wait it is given.
class FakeAds final : public rt::Behaviour, public AdsService {
public:
    float wait = 0;
    int videosAsked = 0;

    /// Reports a video's end to every subscriber, as a network does.
    void finish(bool success, int amount) {
        const std::vector<IAdResult*> copy = listeners;
        for (IAdResult* l : copy) l->AdsManager_AdResult(success, amount);
    }

    void ShowBanner(bool) override {}
    void ShowRectangleBanner() override {}
    void HideRectangleBanner() override {}
    void ShowInterstitial(GameState) override {}
    void ShowRewardedVideo() override { ++videosAsked; }
    void ResetCounter() override {}
    float secondsUntilNextReward() const override { return wait; }
    void subscribeRewarded(IAdResult& l) override { listeners.push_back(&l); }
    void unsubscribeRewarded(IAdResult& l) override { std::erase(listeners, &l); }

    std::vector<IAdResult*> listeners;
};

/// A main menu in small: a sound manager on the null device, the not-enough-coins notice and a fresh
/// in-memory store; rows are built in code.
class ShopScene : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        rt::PrefsStore::close();
        auto audio = std::make_unique<rt::Audio>(std::make_unique<rt::NullAudioDevice>());
        device = static_cast<rt::NullAudioDevice*>(&audio->device());
        world.addSystem(std::move(audio));
        sounds = &world.create("Sounds").add<SoundManager>();
        sounds->soundUpgrade = &upgradeClip;
        sounds->soundNotEnoughCoin = &notEnoughClip;
        rt::Entity& notice = world.create("Notice");
        coinsNotice = &notice.add<NotEnoughCoins>();
        coinsNotice->Panel = &world.create("Panel", &notice);
    }
    void TearDown() override { rt::PrefsStore::close(); }

    /// Times each clip was played once since the scene began.
    int played(const rt::AudioClip& clip) const {
        int n = 0;
        for (const auto& r : device->records())
            if (r.kind == rt::AudioRecord::Kind::OneShot && r.clip == clip.name()) ++n;
        return n;
    }
    static std::string text(const rt::EntityRef& e) { return e->get<rt::Text>()->text; }
    static bool shown(const rt::EntityRef& e) { return e && e->activeSelf(); }

    /// An upgrade row with its texts, buy button and five dots.
    UpgradeItemUI& upgradeRow(UPGRADE_ITEM_TYPE type, std::vector<UpgradeValue> steps) {
        rt::Entity& e = world.create("Row");
        auto& row = e.add<UpgradeItemUI>();
        row.upgradeType = type;
        row.itemUpgrade = std::move(steps);
        for (rt::EntityRef* t : {&row.nameTxt, &row.extraTxt, &row.coinTxt}) {
            *t = &world.create("Text", &e);
            (*t)->add<rt::Text>();
        }
        row.upgradeButton = &world.create("Buy", &e);
        row.upgradeButton->add<rt::Button>();
        for (int i = 0; i < 5; ++i) {
            row.upgradeDots.push_back(&world.create("Dot", &e));
            row.upgradeDots.back()->add<rt::Image>();
        }
        return row;
    }

    /// A stock row with its texts and, for the video offer, its button's container.
    ShopItemUI& stockRow(ShopItemUI::ITEM_TYPE type) {
        rt::Entity& e = world.create("Stock");
        auto& row = e.add<ShopItemUI>();
        row.itemType = type;
        row.soundRewarded = &rewardClip;
        for (rt::EntityRef* t : {&row.priceTxt, &row.rewardedTxt, &row.rewardTimeCountDownTxt}) {
            *t = &world.create("Text", &e);
            (*t)->add<rt::Text>();
        }
        row.watchVideocontainer = &world.create("Watch", &e);
        return row;
    }

    rt::AudioClip upgradeClip{"sounds/upgrade", "upgrade.wav", 0.5f};
    rt::AudioClip notEnoughClip{"sounds/not_enough_coins", "not_enough_coins.wav", 0.3f};
    rt::AudioClip rewardClip{"sounds/reward", "reward.wav", 0.5f};
    rt::World world;
    rt::NullAudioDevice* device = nullptr;
    SoundManager* sounds = nullptr;
    NotEnoughCoins* coinsNotice = nullptr;
};
