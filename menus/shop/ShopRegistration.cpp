/*
 * Fills the global type registry with the shop's three behaviours, each under a string name,
 * together with the fields and operations listed for it. Each string repeats its member's name, so
 * whatever refers to a member by string depends on that spelling.
 */
#include "menus/shop/ShopRegistration.h"

#include "menus/shop/MainMenuShopItems.h"
#include "menus/shop/ShopItemUI.h"
#include "menus/shop/UpgradeItemUI.h"
#include "runtime/core/TypeRegistry.h"

void registerShopBehaviours() {
    rt::TypeRegistry& r = rt::TypeRegistry::global();
    // start() and UpdateStatus() overwrite maxUpgrade, nextUpgradeLevel and, while steps remain,
    // coinPrice, so values given to these fields beforehand do not last.
    r.add<UpgradeItemUI>("UpgradeItemUI")
        .field("upgradeType", &UpgradeItemUI::upgradeType)
        .field("itemName", &UpgradeItemUI::itemName)
        .field("maxUpgrade", &UpgradeItemUI::maxUpgrade)
        .field("itemUpgrade", &UpgradeItemUI::itemUpgrade)
        .field("upgradeDots", &UpgradeItemUI::upgradeDots)
        .field("dotImageOn", &UpgradeItemUI::dotImageOn)
        .field("dotImageOff", &UpgradeItemUI::dotImageOff)
        .field("nameTxt", &UpgradeItemUI::nameTxt)
        .field("extraTxt", &UpgradeItemUI::extraTxt)
        .field("coinTxt", &UpgradeItemUI::coinTxt)
        .field("coinPrice", &UpgradeItemUI::coinPrice)
        .field("upgradeButton", &UpgradeItemUI::upgradeButton)
        .field("nextUpgradeLevel", &UpgradeItemUI::nextUpgradeLevel)
        .operation("Upgrade", &UpgradeItemUI::Upgrade)
        .operation("UpdateStatus", &UpgradeItemUI::UpdateStatus)
        .operation("SetDots", &UpgradeItemUI::SetDots);
    // The values of itemType have a gap: the fillers "1" to "3" in its EnumNames keep watchVideo
    // at index 4 and buyLive at 5.
    r.add<ShopItemUI>("ShopItemUI")
        .field("itemType", &ShopItemUI::itemType)
        .field("rewarded", &ShopItemUI::rewarded)
        .field("price", &ShopItemUI::price)
        .field("watchVideocontainer", &ShopItemUI::watchVideocontainer)
        .field("soundRewarded", &ShopItemUI::soundRewarded)
        .field("priceTxt", &ShopItemUI::priceTxt)
        .field("rewardedTxt", &ShopItemUI::rewardedTxt)
        .field("rewardTimeCountDownTxt", &ShopItemUI::rewardTimeCountDownTxt)
        .operation("Buy", &ShopItemUI::Buy)
        .operation("WatchVideo", &ShopItemUI::WatchVideo)
        .operation("UpdateStatus", &ShopItemUI::UpdateStatus);
    r.add<MainMenuShopItems>("MainMenuShopItems");
}
