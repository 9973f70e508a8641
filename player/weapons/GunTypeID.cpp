/*
 * Keeps a gun's rounds, unlock flag and upgrade progress in GlobalValue under its gunID, passing
 * maxBullet, unlockDefault and the step list's figures along with the key. The object caches none
 * of these values, which is why even the setters can be const.
 */
#include "player/weapons/GunTypeID.h"

#include "session/GlobalValue.h"

int GunTypeID::bullet() const { return GlobalValue::gunBullet(gunID, maxBullet); }
void GunTypeID::bullet(int rounds) const { GlobalValue::setGunBullet(gunID, maxBullet, rounds); }
bool GunTypeID::isUnlocked() const { return GlobalValue::gunUnlocked(gunID, unlockDefault); }
void GunTypeID::isUnlocked(bool unlocked) const { GlobalValue::setGunUnlocked(gunID, unlocked); }
int GunTypeID::CurrentUpgrade() const {
    return GlobalValue::gunUpgradeCurrent(gunID, static_cast<int>(UpgradeSteps.size()));
}
void GunTypeID::CurrentUpgrade(int step) const { GlobalValue::setGunUpgradeCurrent(gunID, step); }
int GunTypeID::UpgradeRangeDamage() const {
    return GlobalValue::gunUpgradeRangeDamage(gunID, UpgradeSteps.empty() ? 0 : UpgradeSteps.front().damage);
}
void GunTypeID::UpgradeRangeDamage(int value) const { GlobalValue::setGunUpgradeRangeDamage(gunID, value); }

void GunTypeID::ResetBullet() { bullet(maxBullet); }

// Steps count from 0: from step 0 of three, next is 1 and UpgradeSteps[1].damage is saved. The
// range check keeps the index inside the list.
void GunTypeID::UpgradeCharacter() {
    const int next = CurrentUpgrade() + 1;
    CurrentUpgrade(next);
    if (next >= 0 && next < static_cast<int>(UpgradeSteps.size())) UpgradeRangeDamage(UpgradeSteps[static_cast<size_t>(next)].damage);
}
