#pragma once
#include <array>
#include <vector>

#include "enemies/Enemy.h"
#include "runtime/audio/AudioClip.h"
#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"
#include "runtime/core/FieldCodec.h"
#include "runtime/core/Vector.h"
#include "runtime/data/TemplateRef.h"
#include "session/ICanTakeDamage.h"
#include "session/IListener.h"
#include "world/IPooledSpawner.h"

namespace rt {
class Animator;
}
class CheckTargetHelper;
class Controller2D;
class SmartProjectileAttack;

/// A self-contained ground enemy: it patrols, stops when it sees the character ahead and uses
/// the one weapon `attackType` names (a blow, a shot, a grenade, an aimed arc or minions), and
/// may chase the character except into its hiding places.
class EnemyGrounded final : public rt::Behaviour, public ICanTakeDamage, public IListener, public IPooledSpawner {
public:
    using Clip = const rt::AudioClip*;
    using DIEBEHAVIOR = Enemy::DIEBEHAVIOR;

    enum class WeaponsType { None, Melee, Fire, Throw, FireProjectileObj, Spawn };

    // Configured.
    float gravity = 35;                  ///< units/s²
    float moveSpeed = 3;                 ///< units/s
    float waitingTurn = 0.5f;            ///< seconds before turning
    float sockingTime = 0.5f;            ///< stun after a hit, seconds
    rt::TemplateRef BonusItem;           ///< made where it dies
    rt::TemplateRef HurtEffect;          ///< pooled
    rt::TemplateRef DestroyEffect;       ///< pooled
    bool isAllowChasingPlayer = false;
    bool canBeFallDown = false;
    DIEBEHAVIOR dieBehavior = DIEBEHAVIOR::NORMAL;
    float health = 50;
    rt::Vec2 healthBarOffset{0, 1.5f};
    bool doPatrol = true;
    float localLimitLeft = 3;            ///< units left of the start
    float localLimitRight = 3;           ///< units right of the start
    WeaponsType attackType = WeaponsType::None;
    bool attackOnStart = false;          ///< attacks without seeing the character
    CheckTargetHelper* checkTargetHelper = nullptr;
    float attackRate = 2;                ///< seconds between attacks
    rt::EntityRef meleePoint;
    float meleeAttackZone = 0.7f;        ///< units
    float meleeAttackCheckPlayer = 0.1f; ///< seconds from the swing to the blow
    int meleeDamage = 20;
    rt::EntityRef rangePoint;
    rt::TemplateRef rangeprojectile;     ///< a pooled Projectile
    int bulletDamage = 50;
    float bulletSpeed = 10;              ///< units/s
    float angleThrow = 60;               ///< degrees above the facing direction
    float throwForce = 300;
    rt::EntityRef throwPosition;
    rt::TemplateRef _Grenade;
    rt::EntityRef spawnPoint;
    rt::TemplateRef spawnObj;
    int maxSpawnActive = 3;
    float chaseSpeed = 3;                ///< units/s
    float offsetPlayerY = 0.5f;
    float finishDistance = 0.5f;         ///< units: close enough
    Clip soundRangAttack = nullptr;
    Clip soundSpawnttack = nullptr;
    Clip hurtSound = nullptr;
    Clip deadSound = nullptr;
    float hurtSoundVolume = 0.5f;
    float deadSoundVolume = 0.5f;

    // Run-time state.
    float currentHealth = 0;
    rt::EntityRef healthBar;
    float limitLeft = 0, limitRight = 0; ///< absolute x
    float attackRateCounter = 0;
    bool isDetectingPlayer = false;
    bool isWaiting = false;
    float waitingTime = 0;
    bool isPlaying = false;
    bool isSocking = false;
    bool isDead = false;
    bool isChasing = false;
    rt::Vec3 velocity;
    rt::Vec2 _direction{1, 0};
    Controller2D* controller = nullptr;
    rt::Animator* animator = nullptr;
    float velocityXSmoothing = 0;
    rt::Vec2 pushForce;
    float _directionFace = 1;
    bool isStop = false;
    bool detectToWaiting = false;
    rt::Vec3 waitingAfterPlayerGoHidingZone;
    std::vector<rt::EntityRef> activeSpawnedObj;
    SmartProjectileAttack* smartProjectileAttack = nullptr;

    void awake() override;
    void preloadSpawns(SpawnSystemHelper& pool) const override;
    /// Decides: turns at walls, ledges and patrol limits, looks ahead and attacks.
    void update() override;
    /// Moves once everything else has moved: the walk, the chase or a dead body's fall.
    void lateUpdate() override;
    void onDestroy() override;

    void TakeDamage(int damage, rt::Vec2 force, rt::Entity* instigator, rt::Vec3 hitPoint) override;
    void IOnStopMovingOn() override;
    void IOnStopMovingOff() override;
    void HitEvent();
    void Dead();
    void Flip();
    bool isFacingRight() const;
    void SetForce(float x, float y) { velocity = {x, y, 0}; }
    /// Animation events of the shot and the spawn.
    void AnimFire();
    void AnimSpawn();

private:
    rt::Routine startUp();
    rt::Routine checkMeleeAttack(float delay);
    rt::Routine pushBack(float delay);
    bool isBlocked() const;
    void turnAtLimits(float dt);
    void DoAttack(rt::Entity* target);
    void ThrowGrenade();
    bool SpawnObject();
    void chase(rt::Entity& character, float dt);
    void walk(float dt);
    void fall(float dt);
};

template <> struct rt::EnumNames<EnemyGrounded::WeaponsType> {
    static constexpr std::array names{"None", "Melee", "Fire", "Throw", "FireProjectileObj", "Spawn"};
};
