/*
 * Runs one upgrade row: it shows the stored state and sells the next step. GlobalValue holds the
 * truth; the row's own fields are copies that UpdateStatus() renews at the start and after each
 * purchase. When the last step is sold, the button is hidden and the selection passes to another
 * row.
 */
#include "menus/shop/UpgradeItemUI.h"

#include <algorithm>

#include "menus/NotEnoughCoins.h"
#include "menus/mainmenu/UiRefs.h"
#include "runtime/store/PrefsStore.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/EventSystem.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Text.h"
#include "session/GlobalValue.h"
#include "session/SoundManager.h"

namespace {

void setText(const rt::EntityRef& ref, std::string text) {
    if (auto* t = uiref::get<rt::Text>(ref)) t->text = std::move(text);
}

}  // namespace

void UpgradeItemUI::start() {
    // Must precede UpdateStatus(), which indexes itemUpgrade with any level below maxUpgrade; a
    // larger value than the real step count would read past the end.
    maxUpgrade = stepCount();
    setText(nameTxt, itemName);
    UpdateStatus();
}

// A count stored out of range (an older table, a hand-edited save) reads as the nearest real one.
int UpgradeItemUI::boughtSteps() const { return std::clamp(GlobalValue::UpgradeItemLevel(upgradeType), 0, stepCount()); }

void UpgradeItemUI::UpdateStatus() {
    const int power = static_cast<int>(GlobalValue::UpgradeItemPower(upgradeType));
    setText(extraTxt, (upgradeType == UPGRADE_ITEM_TYPE::doggeRecharge ? "-" : "+") + std::to_string(power));
    nextUpgradeLevel = boughtSteps();
    if (nextUpgradeLevel < maxUpgrade) {
        coinPrice = itemUpgrade[static_cast<size_t>(nextUpgradeLevel)].price;
        setText(coinTxt, std::to_string(coinPrice));
        SetDots(nextUpgradeLevel);
        return;
    }
    setText(coinTxt, "MAX");
    if (auto* button = uiref::get<rt::Button>(upgradeButton)) button->interactable = false;
    // Runs while the button is still active, since it acts only if the event system holds this
    // very button as its selection.
    handOverSelection();
    uiref::setActive(upgradeButton, false);
    SetDots(maxUpgrade);
}

bool UpgradeItemUI::selling() const {
    const auto* button = uiref::get<rt::Button>(upgradeButton);
    return button && button->isInteractable() && upgradeButton->activeInHierarchy();
}

// A button that goes away must not take the keys' selection with it: the next row that still sells
// gets it, the one below first.
void UpgradeItemUI::handOverSelection() const {
    rt::EventSystem* events = rt::EventSystem::current();
    const rt::Entity* list = entity().parent();
    if (!events || !list || !upgradeButton || events->heldSelection() != upgradeButton.get()) return;
    const std::vector<rt::Entity*>& rows = list->children();
    const auto self = std::find(rows.begin(), rows.end(), &entity()) - rows.begin();
    rt::Entity* best = nullptr;
    std::ptrdiff_t bestDistance = 0;
    for (std::ptrdiff_t i = 0; i < std::ssize(rows); ++i) {
        const auto* row = rows[static_cast<size_t>(i)]->get<UpgradeItemUI>();
        // Ranks rows by closeness without equal scores: from row 2, row 3 scores 1, row 1 scores
        // 2, row 4 scores 3 and row 0 scores 4.
        const std::ptrdiff_t distance = i > self ? 2 * (i - self) - 1 : 2 * (self - i);  // below wins a tie
        if (!row || row == this || !row->selling() || (best && distance >= bestDistance)) continue;
        best = row->upgradeButton.get();
        bestDistance = distance;
    }
    if (best) events->setSelected(best);
}

// With maxUpgrade 3, number 1 and five images, dot 0 is lit, dots 1 and 2 are grey, and dots 3 and
// 4 are hidden.
void UpgradeItemUI::SetDots(int number) {
    for (size_t i = 0; i < upgradeDots.size(); ++i) {
        const int dot = static_cast<int>(i);
        uiref::setActive(upgradeDots[i], dot < maxUpgrade);
        if (auto* image = uiref::get<rt::Image>(upgradeDots[i]); image && dot < maxUpgrade)
            image->sprite = dot < number ? dotImageOn : dotImageOff;
    }
}

void UpgradeItemUI::Upgrade() {
    const int step = boughtSteps();
    if (step >= stepCount()) return;  // finished for good: a stray press buys nothing
    // The count of bought steps is also the index of the next one: after two purchases,
    // itemUpgrade[2] is the third step.
    const UpgradeValue& next = itemUpgrade[static_cast<size_t>(step)];
    if (GlobalValue::SavedCoins() < next.price) {
        if (SoundManager::Instance) SoundManager::PlaySfx(SoundManager::Instance->soundNotEnoughCoin);
        if (NotEnoughCoins::Instance) NotEnoughCoins::Instance->ShowUp();
        return;
    }
    if (SoundManager::Instance) SoundManager::PlaySfx(SoundManager::Instance->soundUpgrade);
    GlobalValue::SavedCoins(GlobalValue::SavedCoins() - next.price);
    GlobalValue::UpgradeItemPower(upgradeType, next.power);
    // Counts on from the clamped level, so a stored -3 reads as 0 and becomes 1 with this
    // purchase.
    GlobalValue::UpgradeItemLevel(upgradeType, step + 1);
    // Written together before any flush point, the three reach the file in one commit.
    rt::PrefsStore::instance().save();
    UpdateStatus();
}
