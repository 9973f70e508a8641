/*
 * Declares the boss with its tuning values, its fight state and the calls that drive it. Play
 * begins the fight, the attack order calls the starters, and the clips' key frames call back into
 * the Anim methods at the moment a blow or throw is due. Attacks run as routines spread over many
 * frames, so they and the per-frame methods tell each other what is under way through the shared
 * flags. State is therefore reset in one place, stopAttacks, and not by the routine that happened
 * to be cut short.
 */
#pragma once
#include <array>
#include <string>
#include <vector>

#include "bosses/BossFinishingSequence.h"
#include "bosses/BossManager.h"
#include "runtime/audio/AudioClip.h"
#include "runtime/core/Color.h"
#include "runtime/core/EntityRef.h"
#include "runtime/core/FieldCodec.h"
#include "runtime/core/Layers.h"
#include "runtime/core/Vector.h"
#include "runtime/data/TemplateRef.h"
#include "runtime/physics/RaycastHit.h"
#include "runtime/render/Sprite.h"
#include "session/ICanTakeDamage.h"
#include "session/IListener.h"

namespace rt {
// Forward declarations are enough here, because the class only holds or returns pointers to these
// types.
class Animator;
class SpriteRenderer;
}
class Boss1AttackOrder;
class CheckTargetHelper;
class Controller2D;
class GhostSprites;

/// The configurable ground boss: it walks at the character and punches it, and between walks runs
/// the attacks its `Boss1AttackOrder` picks. A `BOSS` has the screen bar and its death ends the
/// level; a `SUPER_ENEMY` floats a small bar and dies where it stands.
class BOSS_1 final : public BossManager, public ICanTakeDamage, public IListener {
public:
    using Clip = const rt::AudioClip*;
    // Selects the health bar and how it is fed: BOSS reports points to the screen bar, SUPER_ENEMY
    // a fraction to its own floating one.
    enum class BOSSTYPE { BOSS, SUPER_ENEMY };
    // Auto punches whenever MA_rate allows, OnlySpeedAttack punches only while isAttackSpeed is
    // set, and None never passes punchCheck.
    enum class PUNCHTYPE { Auto, OnlySpeedAttack, None };
    // Chooses how die ends, apart from bossType: FinishLevel runs the finishing sequence, while
    // None triggers the die clip, sends SpawnItem and shows deadFX two seconds later.
    enum class DEAD_BEHAIVIOR { FinishLevel, None };

    // Body, configured.
    BOSSTYPE bossType = BOSSTYPE::BOSS;
    rt::Sprite bossIcon;
    DEAD_BEHAIVIOR deadBehavior = DEAD_BEHAIVIOR::FinishLevel;
    float speed = 1;
    // Full health, copied to currentHealth by start. The floating bar divides by it, so it must be
    // above 0.
    int health = 500;
    rt::Vec2 healthBarOffset{0, 1.5f};
    // Subtracted from the vertical speed, so a positive value pulls the boss down.
    float gravity = 35;
    float _eqTime = 0.3f, _eqSpeed = 60, _eqSize = 1.5f;  ///< camera shake of each death explosion
    rt::EntityRef centerPoint;
    rt::TemplateRef deadFX;
    Clip showupSound = nullptr, attackSound = nullptr, deadSound = nullptr, hurtSound = nullptr;
    rt::TemplateRef dieExplosionFX;
    rt::Vec2 dieExplosionSize{2, 3};
    Clip dieExplosionSound = nullptr;
    float blinking = 1.5f;                       ///< seconds of the hurt blink
    rt::Color whiteMaterial{1, 1, 1, 0.35f};     ///< the sprite's tint while it blinks
    rt::EntityRef characterImage;                ///< the boss's sprite; this entity's when not set
    PUNCHTYPE punchType = PUNCHTYPE::Auto;
    float MA_rate = 2;                           ///< seconds between punches
    // Radius of the punch's circle, used both to decide on a punch and to land it.
    float meleeDamageZone = 0.5f;
    int givePlayerDamage = 30;
    // Centre of the punch's circle; the boss's own position serves when it is not set.
    rt::EntityRef MeleePoint;
    std::string animMeleeAttackTrigger = "meleeAttack";

    // Attacks, configured.
    Clip disappearSound = nullptr;
    rt::EntityRef disappearPointGroup;
    rt::TemplateRef Stone;
    rt::EntityRef attackPoint;
    int speadBullet = 5;                         ///< stones per throw
    Clip throwSound = nullptr;
    bool useTrack = false;
    float ts_timeToLive = 6;
    Clip speedAttackSound = nullptr;
    float speedAttackTime = 3;
    float Speed = 5;                             ///< walking speed multiplier of the speed attack
    bool speedAttackUseGhostFX = true;
    rt::TemplateRef SuperAttackBullet;
    float delayPerAttack = 1.5f;
    int attackTimes = 5;
    Clip superAttackSound = nullptr;
    bool useWaveAnimation = true;
    rt::TemplateRef fallingAttackBullet;
    int numberBulletFA = 4;
    float delayFA = 1, speedFA = 30, spaceFA = 2, distancePlayerHeadFA = 5;
    Clip soundBPrepareFA = nullptr, soundAttackFA = nullptr;
    rt::LayerMask layerGround;
    rt::EntityRef flyPointGroup;
    float fly_speed = 3;
    float waitingBeforeAttack = 1;
    float flyAttackSpeed = 5;
    int flyingAttackDamage = 30;
    rt::TemplateRef FlyingAttackBeginFX, FlyingAttackEndFX;
    Clip soundFlyingAttackPrepare = nullptr, soundFlyingAttackExplosion = nullptr, airAttackSound = nullptr;
    rt::TemplateRef spreadBullet;                ///< pooled
    Clip spreadBulletAttackSound = nullptr;
    std::string TA_Trigger = "tornadoAttack";
    bool TA_twoDirection = true;
    int TA_damagePerBullet = 50;
    float TA_bulletSpeed = 5;
    rt::TemplateRef TA_Tornado;
    Clip TA_sound = nullptr;
    int TA_numberOfTornado = 1;
    float TA_timneDelayTornado = 1;
    bool TA_earthQuakeFX = true;
    rt::TemplateRef BA_bullet;
    rt::EntityRef BA_startPoint;
    float BA_distance = 8;
    float BA_bulletSpeed = 3;                    ///< degrees per second of the out-and-back sine
    Clip BA_soundBegin = nullptr, BA_soundEnd = nullptr;

    // Run-time state.
    int currentHealth = 0;
    // Once set, the boss no longer walks, punches or moves through its controller, and both
    // further hits and IGameOver are ignored.
    bool isDead = false;
    // In units per second: update sets it, and lateUpdate multiplies it by the frame time to get
    // the step.
    rt::Vec3 velocity;
    float velocityXSmoothing = 0;
    // Permission to walk, given by showUp and withdrawn by IdleDelay for the length of its wait.
    // While it is false the boss stands still in x, but gravity still acts.
    bool moving = false;
    // Factor on the walking speed; 1 is the ordinary pace, to which stopAttacks returns it.
    float mulSpeed = 1;
    bool isPlaying = false;
    bool isPlayerInRange = false;
    // Its x is 1 or -1 and must agree with the way the entity faces, so turn the boss through
    // Flip.
    rt::Vec2 _direction{1, 0};
    bool isBlinking = false;
    rt::Color objMat{1, 1, 1, 1};
    bool isMeleeAttacking = false;
    // Starts far in the past, so MA_rate does not hold back the first punch.
    float ME_LastAttack = -1e9f;
    // Positions copied from the two point groups by start; moving a group afterwards does not
    // change them.
    std::vector<rt::Vec3> disappearPoints, flyPoints;
    // Flags of the attacks under way. A new one has to be cleared in stopAttacks, and added to
    // isDoingOtherAttacking if its attack must hold the boss still.
    bool disapearing = false, isAttackSpeed = false, isSuperAttacking = false, isFallingObjectAttack = false;
    bool isFlyingAttackPrepare = false, isFlyingAttack = false, isTornadoAttacking = false;
    bool isBoomerangeAttacking = false, TA_allowSpawn = false, allowThrowObject = false;
    int superAttackCurrentBulletNumber = 0;
    rt::Vec2 targetFlyingAttack;
    // Stays empty for a BOSS, which uses the screen bar instead.
    rt::EntityRef healthBar;
    rt::EntityRef _BA_bullet;

    void Play() override;
    void TakeDamage(int damage, rt::Vec2 force, rt::Entity* instigator, rt::Vec3 hitPoint) override;
    void IGameOver() override;

    bool isFacingRight() const;
    void Flip();
    void LookAtPlayer();
    void MeleeAttack();
    // Called by name one second after MeleeAttack. Until then no Auto punch can start and hits do
    // not trigger the hurt clip.
    void FinishMeleeAttack() { isMeleeAttacking = false; }
    rt::Routine IdleDelay(float min, float max);
    /// True while an attack that holds the boss still runs.
    bool isDoingOtherAttacking() const;
    void DisableBoss();
    void SetMoving(bool) { velocity.x = 0; }

    // Key frames of the boss's clips.
    void AnimMeleeAttack();
    void AnimThrowAttack();
    void AnimSpreadAttack();
    void AnimTornatoAttack();
    // Leaves a signal for the attack instead of acting itself; stopAttacks takes it back, so no
    // throw stays pending after an attack is cut short.
    void AnimBoomerang() { allowThrowObject = true; }

    // Attack starters, called by the attack order.
    void DisappearShowAction();
    void ThrowStoneCoAction();
    void SpeedAttackCoAction();
    void SuperAttackCoAction();
    void FallingObjectAttackCoAction();
    void FlyingAttackCoAction(bool throwStone, bool throwSpreadBullet);
    void TORNADOAttackCoAction();
    void BoomerangAttackCoAction();

    void start() override;
    void update() override;
    void lateUpdate() override;

private:
    rt::Routine showUp();
    rt::Routine blink();
    BossFinishingSequence finishingSequence() const;
    rt::Routine disappearShow();
    rt::Routine throwStone();
    rt::Routine speedAttack();
    rt::Routine superAttack();
    rt::Routine fallingObjectAttack();
    rt::Routine flyingAttack(bool throwStone, bool throwSpreadBullet);
    rt::Routine flyTo(rt::Vec2 point, float speed, bool facePlayer);
    rt::Routine tornadoAttack();
    rt::Routine boomerangAttack();
    void walkTowardsCharacter();
    void punchCheck();
    rt::RaycastHit punchReach() const;
    void stopAttacks();
    void die();
    void setGhostTrail(bool on) const;
    void setTint(rt::Color color) const;
    rt::SpriteRenderer* sprite() const;
    void preloadAttacks() const;
    rt::Vec2 boomerangTurn(rt::Vec2 from) const;
    void destroyBoomerang();
    rt::Entity* character() const;
    rt::Vec2 characterPosition() const;
    // Gives an empty list for a null group. It also detaches the group from its parent, so it is
    // more than a query.
    static std::vector<rt::Vec3> pointsUnder(rt::Entity* group);

    // Looked up once by start and not owned; each stays null when the part is not found.
    Controller2D* controller_ = nullptr;
    CheckTargetHelper* checkTargetHelper_ = nullptr;
    rt::Animator* anim_ = nullptr;
    GhostSprites* ghostSprite_ = nullptr;
    Boss1AttackOrder* boss1AttackOrder_ = nullptr;
};

// Names stand in the order of the enumerators, here and in the two lists below; a new value needs
// its name at the same position.
template <> struct rt::EnumNames<BOSS_1::BOSSTYPE> {
    static constexpr std::array names{"BOSS", "SUPER_ENEMY"};
};
template <> struct rt::EnumNames<BOSS_1::PUNCHTYPE> {
    static constexpr std::array names{"Auto", "OnlySpeedAttack", "None"};
};
template <> struct rt::EnumNames<BOSS_1::DEAD_BEHAIVIOR> {
    static constexpr std::array names{"FinishLevel", "None"};
};
