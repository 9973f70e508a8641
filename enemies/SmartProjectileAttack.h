#pragma once
#include <array>
#include <vector>

#include "runtime/audio/AudioClip.h"
#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"
#include "runtime/core/FieldCodec.h"
#include "runtime/core/Vector.h"
#include "runtime/data/TemplateRef.h"

namespace rt {
class Animator;
}

/// A bow or a mortar: it searches the ballistic arc that brings an `ArrowProjectile` closest to
/// its target, turns its barrel along it and fires, then reloads.
class SmartProjectileAttack final : public rt::Behaviour {
public:
    using Clip = const rt::AudioClip*;

    enum class ShootingType { FixedAngle, FixedForce };
    enum class ShootingTarget { FixedTarget, DetectedTarget };

    // Configured.
    ShootingType shootingType = ShootingType::FixedAngle;
    ShootingTarget shootingTarget = ShootingTarget::FixedTarget;
    rt::TemplateRef arrow;            ///< an ArrowProjectile
    rt::TemplateRef startFX;          ///< shown at headPos as it fires
    float shootRate = 1;              ///< seconds between shots
    float gravityScale = 1;           ///< of the arrow's flight
    rt::EntityRef fixedTarget;        ///< aimed at without a detected target
    float stepCheck = 0.1f;           ///< arc samples per physics step (as a fraction of it)
    rt::EntityRef headPos;
    rt::EntityRef cannonBody;         ///< turned along the arc's start
    rt::EntityRef firePoint;          ///< the arc starts here; this entity when not set
    float fixedAngle = 45;            ///< degrees, FixedAngle (mirrored for a target on the left)
    float stepForceCheck = 0.5f;      ///< units/s tried more per arc, FixedAngle
    float force = 20;                 ///< launch speed, units/s (FixedForce; found by FixedAngle)
    float stepAngleCheck = 1;         ///< degrees tilted up per arc, FixedForce
    float soundShootVolume = 0.5f;
    std::vector<Clip> soundShoot;

    // Run-time state.
    float x1 = 0, y1 = 0;             ///< last sampled arc point
    bool isTargetRight = false;
    float lastShoot = 0;              ///< game time of the last shot
    bool isAvailable = true;
    rt::Animator* anim = nullptr;
    bool forceManualShoot = false;    ///< aiming at forceManualShootPoint, not fixedTarget
    rt::Vec2 forceManualShootPoint;

    void awake() override;
    /// Aims (next frame) and fires at `target`, or at `fixedTarget` without one or with
    /// FixedTarget; false, changing nothing, while it aims or reloads.
    bool Shoot(rt::Entity* target);

private:
    struct Arc {
        float angle;   // degrees
        float force;   // units/s
    };
    rt::Routine aiming();
    rt::Routine reload();
    /// The best arc from `from` to `to`, or none when the search ran out of samples.
    bool search(rt::Vec2 from, rt::Vec2 to, Arc& best);
    /// Closest approach of one arc to `to`; false when its samples ran out before it fell past it.
    bool closestApproach(rt::Vec2 from, rt::Vec2 to, const Arc& arc, float& distance, int& samplesLeft);
    void fire(rt::Vec2 from, const Arc& arc);
    rt::Entity* nextArrow(rt::Vec2 at);

    std::vector<rt::EntityRef> arrows_;  // fired ones come back here once they have blown
    bool reportedEndlessArc_ = false;
};

template <> struct rt::EnumNames<SmartProjectileAttack::ShootingType> {
    static constexpr std::array names{"FixedAngle", "FixedForce"};
};
template <> struct rt::EnumNames<SmartProjectileAttack::ShootingTarget> {
    static constexpr std::array names{"FixedTarget", "DetectedTarget"};
};
