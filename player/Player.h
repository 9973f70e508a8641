#pragma once
#include <string>
#include <vector>

#include "runtime/audio/AudioClip.h"
#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"
#include "runtime/core/Vector.h"
#include "runtime/data/TemplateRef.h"
#include "session/ICanTakeDamage.h"
#include "session/IListener.h"
#include "session/ISessionCharacter.h"

namespace rt {
class Animator;
class Collider;
}
class Controller2D;
class IFollowCamera;

/// The character the user steers: running with smoothed acceleration, jumps shaped by a height
/// and a time to the apex, air jumps, jump cut, dropping through one-way platforms, lying down,
/// eight-way aim and facing. It moves through its Controller2D in the late step. It takes hits
/// with a short invulnerability, heals, dies, respawns at the checkpoint and reacts to the
/// triggers it touches.
class Player final : public rt::Behaviour, public IListener, public ISessionCharacter, public ICanTakeDamage {
public:
    using Clip = const rt::AudioClip*;

    // Configured.
    rt::EntityRef standUpCollider;      ///< entity whose collider is disabled while lying down
    float moveSpeed = 3;                ///< run speed, units per second
    float accelerationTimeAirborne = 0.2f;
    float accelerationTimeGrounded = 0.1f;
    float maxJumpHeight = 3;            ///< height of a full jump, units
    float minJumpHeight = 1;            ///< height of a cut jump and of each air jump
    float timeToJumpApex = 0.4f;        ///< seconds from take-off to the apex of a full jump
    int numberOfJumpMax = 1;            ///< jumps per take-off, the one from the ground included
    rt::TemplateRef JumpEffect;
    rt::TemplateRef landingFX;
    std::vector<Clip> jumpSound;
    float jumpSoundVolume = 0.5f;
    float landSoundVolume = 0.5f;
    Clip landSound = nullptr;
    int maxHealth = 0;                  ///< hit points after start and respawn; the template sets it
    float rateGetDmg = 0.5f;            ///< invulnerability after a hit, seconds (the blinking rounds it)
    float knockbackForce = 10;          ///< horizontal speed of a knockback, units per second
    rt::TemplateRef HurtEffect;         ///< pooled effect placed where a hit lands
    std::vector<Clip> hurtSound;
    float hurtSoundVolume = 0.5f;
    std::vector<Clip> deadSound;
    float deadSoundVolume = 0.5f;
    Clip respawnSound = nullptr;
    rt::TemplateRef respawnFX;          ///< made at the respawn point

    // Run-time state.
    float gravity = 0;                  ///< units per second squared, negative
    float maxJumpVelocity = 0;
    float minJumpVelocity = 0;
    rt::Vec3 velocity;                  ///< units per second
    float velocityXSmoothing = 0;
    rt::Vec2 input;
    int numberOfJumpLeft = 0;
    bool isFacingRight = true;
    Controller2D* controller = nullptr;
    rt::Animator* anim = nullptr;
    bool isPlaying = false;
    bool isFinish = false;              ///< read by bosses; nothing sets it
    bool isFrozen = false;
    bool forceStannding = false;
    rt::RoutineId ForceStandingCoDo;
    int aim_angle = 0;                  ///< degrees relative to the facing: 90, 45, 0, -45 or -90
    bool isLieDown = false;
    bool isPlayedLandSound = false;
    float lastPosX = 0;
    bool isDead = false;
    int Health = 0;
    bool isBlinking = false;            ///< invulnerable after a hit and after a respawn
    float teleportFade = 1;             ///< paces a teleport: 1 shown, 0 gone

    bool isGrounded() const;

    void awake() override;
    void start() override;
    void update() override;
    void lateUpdate() override;
    void onTriggerEnter(rt::Collider& other) override;
    void onTriggerStay(rt::Collider& other) override;

    /// Steering commands of the on-screen buttons and the input bridge; ignored unless playing.
    void MoveLeft();
    void MoveRight();
    void StopMove();
    void FallDown();
    /// Jumps from the ground, drops through a one-way platform when holding down, or air-jumps.
    void Jump();
    /// Releasing jump cuts the rise to the short jump's speed.
    void JumpOff();
    /// Turns round (negates the horizontal scale) unless forced to stand.
    void Flip();
    void PausePlayer(bool pause);
    /// Holds the character still with its animation stopped.
    void Frozen(bool is_enable);
    /// No turning, jumping or sideways motion for `delay` game seconds.
    void ForceStanding(float delay);
    /// Sets the velocity (units per second); a spring push also restores the air jumps.
    void SetForce(rt::Vec2 force, bool springPush);
    void AddForce(rt::Vec2 force);

    /// A hit: ignored unless playing or while blinking; a survived one starts the blinking.
    /// `force` is not used; a zero `hitPoint` places the hurt effect at the instigator.
    void TakeDamage(int damage, rt::Vec2 force, rt::Entity* instigator, rt::Vec3 hitPoint) override;
    /// Heals up to `maxHealth`, in any state.
    void GiveHealth(int hearthToGive, rt::Entity* instigator);
    /// The same by name: a heart's message carries only the amount.
    void GiveHealth(int hearthToGive) { GiveHealth(hearthToGive, nullptr); }
    /// Fades out, moves to `newPos`, waits `timer` game seconds and fades back in; no control meanwhile.
    void Teleport(rt::Entity* newPos, float timer);

    // The session's calls.
    void GameFinish() override;
    void Kill() override;
    void RespawnAt(rt::Vec2 pos) override;
    /// Puts the animation back to standing on the ground.
    void ResetAnimation();

    void IPlay() override { isPlaying = true; }
    void IGameOver() override { Kill(); }

    void AnimSetTrigger(std::string name);
    void AnimSetFloat(const std::string& name, float value);
    void AnimSetBool(const std::string& name, bool value);
    void AnimSetSpeed(float value);

private:
    void updateAnimationParameters();
    /// The joystick's and the devices' axes summed, as they stand now.
    rt::Vec2 readSteering() const;
    void GetInput();
    void updateAimAngle();
    void smoothHorizontalSpeed();
    void land();
    /// A pooled effect at the character's feet (the entity's origin); nothing when unset.
    void spawnEffect(const rt::TemplateRef& effect);
    /// Head bump: tells blocks and chests just above that they were hit from below.
    void CheckBlock();
    /// Tells what the character stands on that it stands on it.
    void CheckBelow();
    /// Fell two units below the camera's view: the session hears of a death.
    void checkFellOutOfView();
    /// The camera that follows the character, or null when the scene has none.
    IFollowCamera* followCamera() const;
    /// The view's limits: walls to the sides of this frame's `step`; below the lower one the
    /// character is lost, and its body comes to rest there.
    void keepToViewLimits(const IFollowCamera& camera, rt::Vec3& step);
    void setStandUpColliderEnabled(bool enabled);
    rt::Routine ForceStandingCo(float delay);
    rt::Routine BlinkingCo(float duration);
    rt::Routine TeleportCo(rt::EntityRef newPos, float timer);
    void placeHurtEffect(rt::Entity* instigator, rt::Vec3 hitPoint);
    /// A checkpoint moves the respawn point to the ground below it, or to itself over a pit.
    void saveCheckpoint(const rt::Entity& checkpoint);

    rt::EntityRef followCamera_;
};
