#pragma once
#include <array>
#include <vector>

#include "runtime/audio/AudioClip.h"
#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"
#include "runtime/core/FieldCodec.h"
#include "runtime/core/Layers.h"
#include "runtime/core/Vector.h"
#include "runtime/data/TemplateRef.h"
#include "session/BulletFeature.h"
#include "session/ICanBurn.h"
#include "session/ICanFreeze.h"
#include "session/ICanShock.h"
#include "session/ICanTakeBulletDamage.h"
#include "session/ICanTakeDamage.h"
#include "session/IListener.h"

namespace rt {
class Animator;
}
class CheckTargetHelper;
class Controller2D;
class HealthBarEnemyNew;
class ShakingHelper;

/// The base of the configurable enemies: how one enters the scene, reacts to seeing the
/// character, to hits and to the character's death, how it dies, its health with the floating
/// bar, and the freezing, burning and shocking it can suffer. Movement and attacks come from the
/// classes built on it and from attack behaviours on the same entity.
class Enemy : public rt::Behaviour,
              public ICanTakeDamage,
              public ICanTakeBulletDamage,
              public ICanFreeze,
              public ICanBurn,
              public ICanShock,
              public IListener {
public:
    using Clip = const rt::AudioClip*;

    enum class STARTACTION { PATROL, AIMPLAYER, CHASING, STAND };
    enum class STARTBEHAVIOR { NONE, EATING, BURROWUP, PARACHUTE, JUMPUP };
    enum class ATTACKTYPE { RANGE, MELEE, THROW, CALLMINION, BOMBER, NONE };
    enum class DETECTPLAYER { WalkAndCheckAttack, RunAndCheckAttack, RushIntoPlayer, Alarm };
    enum class DISMISSDETECTPLAYER { WalkAndPatrol, RunAndPatrol, Stand };
    enum class HITBEHAVIOR { ChasePlayer, NONE, CANKNOCKBACK };
    enum class DIEBEHAVIOR { NORMAL, BLOWUP, FALLOUT };
    enum class PLAYERDIEBEHAVIOR { IDLE, EATING };
    enum class ENEMYTYPE { ONGROUND, INWATER, FLY };
    enum class ENEMYSTATE { SPAWNING, IDLE, ATTACK, RUSHINTOPLAYER, WALK, RUN, HIT, DEATH, EATING };
    enum class ENEMYEFFECT { NONE, BURNING, FREEZE, SHOKING, EXPLOSION };

    // Configured.
    STARTACTION startAction = STARTACTION::PATROL;
    STARTBEHAVIOR startBehavior = STARTBEHAVIOR::NONE;
    ATTACKTYPE attackType = ATTACKTYPE::RANGE;
    DETECTPLAYER detectPlayerAct = DETECTPLAYER::WalkAndCheckAttack;
    DISMISSDETECTPLAYER dismissDetectPlayerAct = DISMISSDETECTPLAYER::WalkAndPatrol;
    HITBEHAVIOR hitBehavior = HITBEHAVIOR::ChasePlayer;
    DIEBEHAVIOR dieBehavior = DIEBEHAVIOR::NORMAL;
    PLAYERDIEBEHAVIOR playerDieBehavior = PLAYERDIEBEHAVIOR::IDLE;
    float spawnDelay = 1;                        ///< seconds from the burrow-up start to FinishSpawning
    ENEMYTYPE enemyType = ENEMYTYPE::ONGROUND;
    rt::EntityRef anim;                          ///< its animator; the entity's own when not set
    int health = 100;
    float gravity = 35;                          ///< units/s², downwards
    float walkSpeed = 3;                         ///< units/s
    float runSpeed = 5;                          ///< units/s
    float jumpShowUpForce = 10;                  ///< upward speed of the jump-up entrance, units/s
    bool onlyMoveWhenGrounded = false;
    float delayAttackWhenDetectPlayer = 0.5f;    ///< seconds between detection and chasing
    float dismissPlayerWhenStandSecond = 5;      ///< seconds standing idle before giving up
    rt::EntityRef warningIconDetectPlayer;       ///< shown during the detection delay
    rt::Vec2 chasingOffset{1.2f, 1};             ///< where a swimmer or flyer holds itself by the character
    float rushIntoPlayerSpeed = 10;              ///< units/s
    rt::LayerMask waterLayer;
    float sockingTime = 0.5f;                    ///< stun after a hit, seconds
    rt::LayerMask playerLayer;
    bool canBeFallDown = false;
    rt::TemplateRef dieFX;
    rt::TemplateRef hitFX;                       ///< pooled
    rt::TemplateRef bloodPuddleFX;               ///< pooled
    std::vector<rt::TemplateRef> explosionFX;
    rt::Vec2 randomHitPoint{0.2f, 0.2f};
    rt::Vec2 randomBloodPuddlePoint{0.5f, 0.25f};
    float waitingTurn = 0.5f;                    ///< seconds before turning at a patrol end
    float patrolLimitLeft = 2;                   ///< units left of the start
    float patrolLimitRight = 3;                  ///< units right of the start
    float parachuteSpeedPercent = 0.2f;
    rt::EntityRef parachuteObj;
    rt::Vec2 healthBarOffset{0, 1.5f};
    bool canBeFreeze = true;
    float timeFreeze = 5;
    rt::TemplateRef dieFrozenFX;                 ///< pooled
    bool canBeBurn = true;
    float timeBurn = 2;
    bool canBeShock = true;
    float timeShocking = 2;
    std::vector<Clip> soundDetectPlayer;
    std::vector<Clip> soundHit;
    std::vector<Clip> soundDie;
    std::vector<Clip> soundDieBlow;
    std::vector<Clip> soundSpawn;
    Clip soundRushToPlayerAttack = nullptr;

    // Run-time state.
    int currentHealth = 0;
    ENEMYSTATE enemyState = ENEMYSTATE::SPAWNING;
    ENEMYEFFECT enemyEffect = ENEMYEFFECT::NONE;
    bool isPlayerDetected = false;
    bool isPlaying = false;
    bool isDead = false;
    bool isStopping = false;                     ///< while set, damage is ignored
    bool allowLookAtPlayer = false;
    float moveSpeed = 0;
    rt::Vec3 velocity;
    float velocityXSmoothing = 0;
    Controller2D* controller = nullptr;
    rt::EntityRef healthBar;                     ///< the floating bar (it goes when health runs out)
    ShakingHelper* shakingHelper = nullptr;
    CheckTargetHelper* checkTarget = nullptr;
    rt::Vec2 rushIntoPlayerDirection;
    float waterLimitUp = 0;
    float _patrolLimitLeft = 0;                  ///< absolute x
    float _patrolLimitRight = 0;                 ///< absolute x
    bool isWaiting = false;
    float waitingTime = 0;
    float countingStanding = 0;
    rt::Vec2 hitPos;
    rt::Vec2 knockBackForce;
    float damageBurningPerFrame = 0;
    float damageShockingPerFrame = 0;

    /// True at rotation 0 about the vertical axis, false when turned round (180 degrees).
    bool isFacingRight() const;

    void onEnable() override;
    void awake() override;
    void update() override;
    /// The bar goes with its enemy, however the enemy went.
    void onDestroy() override;

    /// The character was seen: the warning icon for `delayChase` seconds, then the chase.
    virtual void DetectPlayer(float delayChase);
    virtual void DismissDetectPlayer();
    virtual void Parachute(bool openParachute);
    virtual void Hit();
    virtual void KnockBack(rt::Vec2 force);
    virtual void Die();
    void TakeDamage(int damage, rt::Vec2 force, rt::Entity* instigator, rt::Vec3 hitPoint) override;
    void TakeDamage(float damage, rt::Vec2 force, rt::Entity* instigator, rt::Vec2 hitPosition,
                    BulletFeature bulletType) override;
    virtual void EatingPlayer();
    void IGameOver() override;
    void IOnRespawn() override;
    void Freeze(rt::Entity* instigator) override;
    void Burning(float damage, rt::Entity* instigator) override;
    void Shoking(float damage, rt::Entity* instigator) override;

    /// A change out of EATING takes effect only while the session plays.
    void SetEnemyState(ENEMYSTATE state);
    void SetEnemyEffect(ENEMYEFFECT effect) { enemyEffect = effect; }
    void AnimSetTrigger(std::string_view name);
    void AnimSetBool(std::string_view name, bool value);
    void AnimSetFloat(std::string_view name, float value);
    void AnimSetInt(std::string_view name, int value);
    void LookAtPlayer() { allowLookAtPlayer = true; }
    /// The burrow-up entrance is over: walking.
    void FinishSpawning();
    void UnFreeze();
    void BurnOut();
    void UnShock();
    /// One frame of damage over time; less than 1 a frame hurts nothing.
    void CheckDamagePerFrame(float damage);

    rt::Animator* animator() const { return animator_; }
    /// The stored "HealthBar" made for `owner`, floating at `offset` from it; none (logged) without one.
    static rt::Entity* makeHealthBar(rt::Entity& owner, rt::Vec2 offset);
    HealthBarEnemyNew* healthBarOf() const;

private:
    rt::Routine delayBeforeChasePlayer(float delayChase);
    rt::Routine freezing();
    rt::Routine burningOut();
    rt::Routine shocking();
    bool beginEffect(ENEMYEFFECT effect, bool allowed);
    void clearEffectFor(ENEMYEFFECT incoming);
    void showFrozen(bool frozen);
    void showBurning(bool burning);
    void showWarningIcon(bool show);
    void updateHealthBar();
    void preloadEffects();
    void findWaterLimit();
    void startEntrance();
    void blowUp();
    void spawnPooled(rt::TemplateRef fx, rt::Vec2 at);
    rt::Vec2 spread(rt::Vec2 extent);
    void explodeIntoPieces();

    rt::Animator* animator_ = nullptr;
};

template <> struct rt::EnumNames<Enemy::STARTACTION> {
    static constexpr std::array names{"PATROL", "AIMPLAYER", "CHASING", "STAND"};
};
template <> struct rt::EnumNames<Enemy::STARTBEHAVIOR> {
    static constexpr std::array names{"NONE", "EATING", "BURROWUP", "PARACHUTE", "JUMPUP"};
};
template <> struct rt::EnumNames<Enemy::ATTACKTYPE> {
    static constexpr std::array names{"RANGE", "MELEE", "THROW", "CALLMINION", "BOMBER", "NONE"};
};
template <> struct rt::EnumNames<Enemy::DETECTPLAYER> {
    static constexpr std::array names{"WalkAndCheckAttack", "RunAndCheckAttack", "RushIntoPlayer", "Alarm"};
};
template <> struct rt::EnumNames<Enemy::DISMISSDETECTPLAYER> {
    static constexpr std::array names{"WalkAndPatrol", "RunAndPatrol", "Stand"};
};
template <> struct rt::EnumNames<Enemy::HITBEHAVIOR> {
    static constexpr std::array names{"ChasePlayer", "NONE", "CANKNOCKBACK"};
};
template <> struct rt::EnumNames<Enemy::DIEBEHAVIOR> {
    static constexpr std::array names{"NORMAL", "BLOWUP", "FALLOUT"};
};
template <> struct rt::EnumNames<Enemy::PLAYERDIEBEHAVIOR> {
    static constexpr std::array names{"IDLE", "EATING"};
};
template <> struct rt::EnumNames<Enemy::ENEMYTYPE> {
    static constexpr std::array names{"ONGROUND", "INWATER", "FLY"};
};
template <> struct rt::EnumNames<Enemy::ENEMYSTATE> {
    static constexpr std::array names{"SPAWNING", "IDLE", "ATTACK", "RUSHINTOPLAYER", "WALK",
                                      "RUN", "HIT", "DEATH", "EATING"};
};
template <> struct rt::EnumNames<Enemy::ENEMYEFFECT> {
    static constexpr std::array names{"NONE", "BURNING", "FREEZE", "SHOKING", "EXPLOSION"};
};
