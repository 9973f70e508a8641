#pragma once
#include "runtime/audio/AudioClip.h"
#include "runtime/core/Behaviour.h"
#include "runtime/core/Vector.h"
#include "session/ICanTakeDamage.h"

/// A short-lived flame spirit that glides along its facing; a hit puts it away, and it is gone
/// `timeLive` seconds after it was made whatever happens.
class FireEvil final : public rt::Behaviour, public ICanTakeDamage {
public:
    // Configured.
    float speed = 5;                               ///< units/s
    const rt::AudioClip* showUpSound = nullptr;
    const rt::AudioClip* deadSound = nullptr;
    float timeLive = 5;                            ///< seconds

    // Run-time state.
    rt::Vec3 old_position;

    void onEnable() override;
    void awake() override;
    void update() override;
    void TakeDamage(int damage, rt::Vec2 force, rt::Entity* instigator, rt::Vec3 hitPoint) override;
};
