#pragma once
#include "runtime/audio/AudioClip.h"
#include "runtime/core/Behaviour.h"
#include "runtime/data/TemplateRef.h"

/// A burst of one bullet to the right (and one to the left when two-way), launched on activation.
class TornadoBullet final : public rt::Behaviour {
public:
    bool TA_twoDirection = true;
    int damagePerBullet = 50;
    rt::TemplateRef projectile;
    float bulletSpeed = 5;      ///< units per second
    const rt::AudioClip* sound = nullptr;

    /// Set before activation.
    void Init(bool twoDirection, int damage, float speed);

    void awake() override;
    void onEnable() override;
};
