#pragma once
#include <array>

#include "enemies/Enemy.h"
#include "runtime/audio/AudioClip.h"
#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"
#include "runtime/core/FieldCodec.h"
#include "runtime/core/Layers.h"
#include "runtime/core/Vector.h"
#include "runtime/data/TemplateRef.h"
#include "session/ICanTakeDamage.h"

class Controller2D;

/// The simplest walker: it keeps walking one way and turns round (mirroring itself) at walls and
/// ledges, may hurry when the character is near and shoot along its way, and dies after a number
/// of hits or an amount of damage, or never.
class EnemyAI : public rt::Behaviour, public ICanTakeDamage {
public:
    using Clip = const rt::AudioClip*;
    using DIEBEHAVIOR = Enemy::DIEBEHAVIOR;

    enum class HealthType { HitToKill, HealthAmount, Immortal };

    // Configured.
    DIEBEHAVIOR dieBehavior = DIEBEHAVIOR::NORMAL;
    float gravity = 35;                   ///< units/s²
    float moveSpeed = 3;                  ///< units/s
    bool ignoreCheckGroundAhead = false;  ///< walks off ledges
    rt::TemplateRef DestroyEffect;        ///< pooled
    bool moveFastWhenDetectPlayer = false;
    float movingDetectPlayerDistance = 5; ///< units either side
    float moveFastMultiple = 2;
    HealthType healthType = HealthType::HitToKill;
    int maxHitToKill = 1;
    float health = 0;
    rt::TemplateRef HurtEffect;           ///< pooled
    Clip hurtSound = nullptr;
    float hurtSoundVolume = 0.5f;
    Clip deadSound = nullptr;
    float deadSoundVolume = 0.5f;
    bool isUseProjectile = false;
    rt::LayerMask shootableLayer;         ///< what the look along its way sees
    rt::EntityRef PointSpawn;             ///< where its shots start; this entity when not set
    rt::TemplateRef projectile;           ///< a pooled Projectile with its own damage and speed
    Clip fireSound = nullptr;
    float fireRate = 1;                   ///< seconds between shots
    float detectDistance = 10;            ///< units it looks along its way

    // Run-time state.
    int currentHitLeft = 0;
    float currentHealth = 0;
    float _fireIn = 0;                    ///< seconds to the next shot allowed
    bool isPlaying = false;
    bool isSocking = false;
    bool isDead = false;
    rt::Vec3 velocity;
    rt::Vec2 _direction{-1, 0};
    rt::Vec3 originalPos;
    Controller2D* controller = nullptr;
    float velocityXSmoothing = 0;
    rt::Vec2 pushForce;

    void awake() override;
    /// Decides: turns when blocked and shoots at the character along its way.
    void update() override;
    /// Walks once everything else has moved.
    void lateUpdate() override;

    void TakeDamage(int damage, rt::Vec2 force, rt::Entity* instigator, rt::Vec3 hitPoint) override;
    virtual void HitEvent();
    virtual void Dead();
    virtual void OnRespawn() {}

private:
    void animate(const char* trigger) const;
    rt::Routine stun();
    bool isBlocked() const;
    void turn();
    void FireProjectile();
    bool characterNear() const;
};

template <> struct rt::EnumNames<EnemyAI::HealthType> {
    static constexpr std::array names{"HitToKill", "HealthAmount", "Immortal"};
};
