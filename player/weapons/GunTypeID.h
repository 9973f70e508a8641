#pragma once
#include <array>
#include <string>
#include <vector>

#include "runtime/anim/AnimatorOverride.h"
#include "runtime/audio/AudioClip.h"
#include "runtime/core/Behaviour.h"
#include "runtime/core/FieldCodec.h"
#include "runtime/data/TemplateRef.h"
#include "session/GunType.h"
#include "session/UpgradeStep.h"

/// How a held shoot control fires.
enum class ShootingMethob { SingleShoot = 0, AutoShoot = 1 };

template <> struct rt::EnumNames<ShootingMethob> {
    static constexpr std::array names{"SingleShoot", "AutoShoot"};
};

/// One gun: its bullet, rate, magazine, reload, spread, look and sounds. Its rounds, unlock and
/// upgrade are saved under its gunID, so two entities with one gunID are the same gun.
class GunTypeID final : public rt::Behaviour {
public:
    using Clip = const rt::AudioClip*;

    rt::TemplateRef bulletPrefab;       ///< pooled bullet
    int bulletSpeed = 10;               ///< units per second
    bool unlockDefault = false;
    GUNTYPE gunType = GUNTYPE::typeA;
    std::string gunID = "gun ID";
    const rt::AnimatorOverride* animatorOverride = nullptr;  ///< the character's clips while held
    bool unlimitedBullet = false;
    int maxBullet = 99;                 ///< magazine size and refill
    ShootingMethob shootingMethob = ShootingMethob::SingleShoot;
    float rate = 0.2f;                  ///< minimum seconds between shots
    float reloadTime = 2;               ///< seconds
    Clip soundFire = nullptr;
    float soundFireVolume = 0.5f;
    Clip reloadSound = nullptr;
    float reloadSoundVolume = 0.5f;
    bool reloadPerShoot = false;        ///< every shot is followed by a reload
    bool isSpreadBullet = false;        ///< the bullets of one shot fan out 10° apart
    int maxBulletPerShoot = 1;
    rt::TemplateRef muzzleFX;           ///< pooled flash per bullet
    int damage = 10;                    ///< per bullet
    bool useTrack = false;              ///< bullets home in
    std::vector<UpgradeStep> UpgradeSteps;

    // Saved properties.
    /// Rounds left [maxBullet]; writes are capped at maxBullet.
    int bullet() const;
    void bullet(int rounds) const;
    bool isUnlocked() const;
    void isUnlocked(bool unlocked) const;
    int CurrentUpgrade() const;
    void CurrentUpgrade(int step) const;
    int UpgradeRangeDamage() const;
    void UpgradeRangeDamage(int value) const;

    /// Refills the saved rounds to maxBullet.
    void ResetBullet();
    /// Moves to the next upgrade step and saves its damage.
    void UpgradeCharacter();
};

/// The held gun, as --watch shows it: its gunID. GunManager hands it out; data cannot set it.
template <> struct rt::FieldCodec<GunTypeID*> {
    static constexpr const char* type = "gun";
    static void read(const Json& j, GunTypeID*& v, FieldContext& c) {
        v = nullptr;
        if (!j.is_null()) c.fail("the held gun is given by GunManager at run time and cannot be set");
    }
    static Json write(const GunTypeID* v) { return v ? Json(v->gunID) : Json(nullptr); }
};
