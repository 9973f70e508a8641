#pragma once
#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"
#include "runtime/data/TemplateRef.h"

class Player;

/// The character's grenade hand, beside its Player: a stock refilled at each level start and a
/// throw whose force grows with the run speed.
class PlayerGrenade final : public rt::Behaviour {
public:
    // Configured.
    int maxGrenade = 6;
    rt::TemplateRef grenade;        ///< carries a Grenade and a Rigidbody2D
    rt::EntityRef throwPoint;
    float throwForce = 600;         ///< newtons, applied once
    int grenade_damage = 100;
    float grenade_radius = 2;       ///< units

    // Run-time state.
    int grenadeRemaining = 0;

    void start() override;

    /// Throws one grenade forward and up; ignored with none left.
    void ThrowGrenade();
    /// Adds grenades up to maxGrenade.
    void AddGrenade(int amount);

private:
    Player* player_ = nullptr;
};
