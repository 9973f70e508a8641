#pragma once
#include "runtime/audio/AudioClip.h"
#include "runtime/core/Behaviour.h"

namespace rt {
class Animator;
}

/// A flame jet that bursts every `fireRate` seconds and burns the character at most once a burst.
class FlameFire final : public rt::Behaviour {
public:
    // Configured.
    float fireRate = 3;          ///< seconds between bursts
    int damageToPlayer = 50;
    const rt::AudioClip* soundFire = nullptr;  ///< the roar of a burst

    // Run-time state.
    bool isFiring = false;

    void awake() override;
    void Fire();
    /// Key frame at the end of the burst.
    void Stopped() { isFiring = false; }
    void onTriggerStay(rt::Collider& other) override;

private:
    rt::Routine FireRateCo();

    rt::Animator* anim = nullptr;
};
