#pragma once
#include "runtime/audio/AudioClip.h"
#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"
#include "runtime/data/TemplateRef.h"

/// The character's darts: normal throws spend the saved darts (unless unlimited), powered throws
/// spend powered darts and throw a fan of them.
class RangeAttack final : public rt::Behaviour {
public:
    // Configured.
    rt::EntityRef FirePoint;
    bool standToFire = true;
    float standTime = 0.1f;
    float fireDelay = 0;            ///< seconds between the throw and the darts leaving
    float fireRate = 0;             ///< minimum seconds between throws
    bool inverseDirection = false;  ///< throw backwards
    float bulletSpeed = 10;         ///< units per second
    int normalSpeadBullet = 1;      ///< darts per normal throw
    rt::TemplateRef Projectile;     ///< normal dart
    int normalDamage = 30;
    bool useTrack = false;          ///< powered darts home in
    int speadBullet = 5;            ///< darts per powered throw
    rt::TemplateRef ProjectilePower;
    int powerDamage = 30;
    const rt::AudioClip* soundAttack = nullptr;

    // Run-time state.
    int extraDamage = 0;            ///< the dart upgrade, read at the first frame
    float nextFire = 0;             ///< game time of the next allowed throw

    void start() override;

    /// A throw; true when it was accepted.
    bool Fire(bool power);

private:
    rt::Routine throwDarts(bool power);
};
