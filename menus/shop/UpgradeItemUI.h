#pragma once
#include <string>
#include <vector>

#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"
#include "runtime/render/Sprite.h"
#include "session/UpgradeItemType.h"
#include "session/UpgradeValue.h"

/// One upgrade row of the shop: a named upgrade bought step by step. Each step costs its price in
/// saved coins and stores its power as the upgrade's power; after the last step the row shows "MAX".
class UpgradeItemUI final : public rt::Behaviour {
public:
    UPGRADE_ITEM_TYPE upgradeType = UPGRADE_ITEM_TYPE::sword;
    std::string itemName = "ITEM NAME";
    int maxUpgrade = 0;                     ///< steps; set from itemUpgrade when the row starts
    std::vector<UpgradeValue> itemUpgrade;  ///< the steps, in the order they are bought
    std::vector<rt::EntityRef> upgradeDots; ///< images, one per step
    rt::Sprite dotImageOn, dotImageOff;
    rt::EntityRef nameTxt, extraTxt, coinTxt;
    int coinPrice = 1;           ///< the price of the next step
    rt::EntityRef upgradeButton;
    int nextUpgradeLevel = 0;    ///< steps bought so far

    /// The row's buy button: buys the next step when the saved coins pay for it. The coins, the
    /// step count and the power land in the store in one commit: a kill leaves all or none.
    void Upgrade();
    /// Shows the stored power, the next step's price (or "MAX") and the bought steps.
    void UpdateStatus();
    /// Lights the first `number` dots, greys the rest up to maxUpgrade and hides the others.
    void SetDots(int number);

    void start() override;

private:
    int stepCount() const { return static_cast<int>(itemUpgrade.size()); }
    int boughtSteps() const;
    bool selling() const;
    void handOverSelection() const;
};
