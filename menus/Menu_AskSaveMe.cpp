/*
 * Runs the continue offer after a death. Opening it either spends a saved life and continues
 * straight away, or stops game time and starts a countdown. Coins or a successful rewarded video
 * lead to Continue(), which restarts time and the session; running out leads to timeOut(), which
 * ends the game.
 */
#include "menus/Menu_AskSaveMe.h"

#include <algorithm>

#include "menus/AdsService.h"
#include "menus/MenuManager.h"
#include "runtime/core/Entity.h"
#include "runtime/core/TypeInfo.h"
#include "runtime/core/World.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Text.h"
#include "session/GameManager.h"
#include "session/GlobalValue.h"
#include "session/SoundManager.h"

namespace {

// The level map's root carries this flag; it is read by name so the menus need no map code.
bool levelHasUnlimitedLives(const rt::World& world) {
    bool unlimited = false;
    world.forEachEntity([&](const rt::Entity& e) {
        for (const auto& b : e.behaviours()) {
            const rt::TypeInfo* type = b->type();
            if (!type || type->name != "LevelMapType") continue;
            // The walk does not stop at the first match, so the result is accumulated: one map
            // with the flag set is enough, and a later one without it cannot undo that.
            if (const rt::FieldInfo* field = type->field("playerNoLimitLife")) unlimited = unlimited || field->write(*b) == true;
        }
    });
    return unlimited;
}

}  // namespace

void Menu_AskSaveMe::onEnable() {
    if (GlobalValue::SaveLives() > 0 || levelHasUnlimitedLives(world())) {
        // With 3 saved lives this leaves 2 and play resumes without the offer's countdown.
        GlobalValue::SaveLives(GlobalValue::SaveLives() - 1);
        Continue();
        return;
    }
    world().time().timeScale = 0;
    // Without an interactable video button the count starts at 0, so the first update() not held
    // by a video ends the offer.
    timerCountDown = videoOffered() ? timer : 0;
    // Without a service there is no video to watch; the countdown still leaves time to pay coins.
    if (rt::Entity* video = btnWatchVideoAd.get()) video->setActive(AdsService::find(world()) != nullptr);
}

bool Menu_AskSaveMe::videoOffered() const {
    rt::Entity* e = btnWatchVideoAd.get();
    const auto* button = e ? e->get<rt::Button>() : nullptr;
    // Only interactable counts, not whether the button is shown, so hiding it for want of a
    // service does not shorten the countdown.
    return button && button->interactable;
}

void Menu_AskSaveMe::update() {
    if (GameManager::Instance && GameManager::Instance->isWatchingAd) return;
    // Counted per update, as game time is stopped: a timer of 3 with a timeStep of 0.02 lasts
    // about 150 updates.
    timerCountDown -= timeStep;
    rt::Entity* label = timerTxt.get();
    if (auto* text = label ? label->get<rt::Text>() : nullptr) text->text = std::to_string(static_cast<int>(timerCountDown));
    rt::Entity* dial = timerImage.get();
    if (auto* image = dial ? dial->get<rt::Image>() : nullptr) image->fillAmount = std::clamp(timerCountDown / timer, 0.0f, 1.0f);
    if (timerCountDown <= 0) timeOut();
}

void Menu_AskSaveMe::timeOut() {
    if (AdsService* ads = AdsService::find(world())) ads->ShowBanner(true);
    if (GameManager::Instance) GameManager::Instance->GameOver(true);
    // Time must run again, because the game over panel waits in game seconds.
    world().time().timeScale = 1;
    if (MenuManager::Instance) MenuManager::Instance->OpenSaveMe(false);
    // Disabling first keeps update() from reaching timeOut() again should the removal come later.
    setEnabled(false);
    world().destroy(*this);
}

void Menu_AskSaveMe::SaveByCoin() {
    SoundManager::Click();
    if (GameManager::Instance) GlobalValue::SavedCoins(GlobalValue::SavedCoins() - GameManager::Instance->continueCoinCost);
    Continue();
}

void Menu_AskSaveMe::WatchVideoAd() {
    SoundManager::Click();
    AdsService* ads = AdsService::find(world());
    if (!ads) return;
    // Subscribed before the video starts so that its outcome cannot be missed.
    ads->subscribeRewarded(*this);
    ads->ShowRewardedVideo();
    ads->ResetCounter();
}

void Menu_AskSaveMe::AdsManager_AdResult(bool isSuccess, int /*rewarded*/) {
    if (AdsService* ads = AdsService::find(world())) ads->unsubscribeRewarded(*this);
    // After a failure the offer stays open and the countdown goes on once the session's video flag
    // clears.
    if (!isSuccess) return;
    GlobalValue::SaveLives(GlobalValue::SaveLives() + 1);
    Continue();
}

void Menu_AskSaveMe::Continue() {
    world().time().timeScale = 1;
    if (GameManager::Instance) GameManager::Instance->Continue();
}

// A video may still be playing when the level goes.
void Menu_AskSaveMe::onDestroy() {
    if (AdsService* ads = AdsService::find(world())) ads->unsubscribeRewarded(*this);
}
