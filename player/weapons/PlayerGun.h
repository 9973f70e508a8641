#pragma once
#include <array>

#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"
#include "runtime/core/FieldCodec.h"
#include "runtime/core/Vector.h"

class GunTypeID;
class Player;

/// What blocks the character's gun; anything but AVAILABLE stops firing.
enum class GunHandlerState { AVAILABLE = 0, SWAPPING = 1, RELOADING = 2, EMPTY = 3 };

template <> struct rt::EnumNames<GunHandlerState> {
    static constexpr std::array names{"AVAILABLE", "SWAPPING", "RELOADING", "EMPTY"};
};

/// The character's gun hand, beside its Player: holds the gun GunManager gives it, fires it from
/// the polled shoot control (single or automatic, rate, spread, aim), reloads and falls back to the
/// default gun when a special gun runs empty.
class PlayerGun final : public rt::Behaviour {
public:
    // Configured.
    rt::EntityRef firePoint;               ///< where bullets start
    rt::EntityRef firePointUp;             ///< where they start when aiming straight up (the pose's muzzle)

    // Run-time state.
    GunTypeID* gunTypeID = nullptr;        ///< held gun
    GunHandlerState GunState = GunHandlerState::AVAILABLE;
    float lastTimeShooting = -999;         ///< game time of the last shot
    bool allowShooting = true;             ///< false for a moment after every gun change
    bool isShooting = false;               ///< the shoot control was held at the last poll

    /// Level start: holds GunManager's gun, refills the carried guns, re-gives a carried special gun.
    void start() override;
    /// Ends a per-shot reload when it is due.
    void update() override;

    /// Holds `gun`: its clips on the character, no shooting for 0.3 s.
    void SetGun(GunTypeID& gun);
    void AllowShooting();
    /// Called once per frame with the state of the shoot control.
    void Shoot(bool hold);
    /// Back to the default gun once the held one has no rounds left.
    void CheckBulletRemain();
    /// Blocks firing for the gun's reloadTime.
    void ReloadGun();
    void ReloadComplete();
    void SetState(GunHandlerState state);
    /// The character died: the wait after the last shot is dropped and a per-shot reload under way
    /// ends at once, so the gun is ready when the character comes back.
    void StopAfterShot();

    /// The aimed direction: the facing turned by the aim angle; unnormalised diagonals.
    rt::Vec2 aimDirection() const;

private:
    void endPerShotReload();
    void fireBullet(int index, rt::Vec2 direction);
    void setAnimBool(const char* name, bool value);
    void setAnimTrigger(const char* name);

    Player* player_ = nullptr;
    bool afterShotPending_ = false;     // the wait of one frame after a shot
    int64_t afterShotFrame_ = 0;
    bool perShotReloading_ = false;
    float perShotReloadEnds_ = 0;       // game time
};
