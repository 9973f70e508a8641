#pragma once
#include <vector>

#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"
#include "session/IListener.h"

class GunTypeID;

/// Every gun the game knows and the ones the character carries (index 0 is the default gun).
/// One instance survives scene loads; a second copy destroys its own entity.
class GunManager final : public rt::Behaviour, public IListener {
public:
    static GunManager* Instance;

    std::vector<rt::EntityRef> listGun;        ///< entities carrying a GunTypeID, in order (configured)
    std::vector<rt::EntityRef> listGunPicked;  ///< carried guns; duplicates allowed
    int currentPos = 0;                        ///< held gun in listGunPicked; kept across levels

    void awake() override;
    void start() override;
    void onDestroy() override;

    /// The gun behind an entry of either list, or null.
    static GunTypeID* gunOf(const rt::EntityRef& ref);

    void AddGun(GunTypeID& gun, bool pickImmediately);
    void RemoveGun(GunTypeID& gun);
    /// Carries the guns of listGun picked in the saved progress, and holds the first.
    void ResetPlayerCarryGun();
    /// Adds rounds to every carried gun, capped at each magazine.
    void AddBullet(int amount);
    /// Refills every carried gun.
    void ResetGunBullet();
    /// The held gun, or null when nothing is carried.
    GunTypeID* getGunID() const;
    /// Holds the next carried gun, wrapping round (the swap-gun button).
    void NextGun();
    /// Holds the carried gun with gun's gunID (the last match), unless it is already held.
    void NextGun(const GunTypeID& gun);
    /// Holds the default gun.
    void BackToDefaultGun();
    /// A gun pickup: remembered for the next levels, carried, held and refilled.
    void SetNewGunDuringGameplay(GunTypeID& gun);

    /// The final game over forgets the special gun (the lives reset): the retry holds the default
    /// gun, not the forgotten one with fresh rounds.
    void IGameOver() override;

private:
    void hold(size_t index);
};
