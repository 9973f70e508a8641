/*
 * Drives the character in two steps a frame. The first turns steering into horizontal speed,
 * facing, aim and animation, using the collision flags left by the previous move; the late one
 * adds gravity, clips the step to the camera's limits, moves the body through the controller and
 * lets the camera follow. A jump, push or knockback acts by writing the velocity that the late
 * step consumes. isPlaying gates jumps, damage and triggers, isBlinking gives immunity to hits,
 * and isFrozen halts both steps. Timed states are coroutines that share these flags, so Kill() has
 * to stop them.
 */
#include "player/Player.h"

#include <algorithm>
#include <cmath>

#include "player/Controller2D.h"
#include "player/ControllerInput.h"
#include "player/IFollowCamera.h"
#include "player/LevelPlaying.h"
#include "player/SmoothDamp.h"
#include "runtime/anim/Animator.h"
#include "runtime/core/Entity.h"
#include "runtime/core/Layers.h"
#include "runtime/core/TypeInfo.h"
#include "runtime/core/World.h"
#include "runtime/data/Instantiate.h"
#include "runtime/input/Input.h"
#include "runtime/physics/BoxCollider2D.h"
#include "runtime/physics/Physics.h"
#include "runtime/render/Camera.h"
#include "session/ICanCollect.h"
#include "session/IStandOnEvent.h"
#include "session/SoundManager.h"
#include "session/TriggerEvent.h"
#include "world/SpawnSystemHelper.h"

namespace {

constexpr float kRunThreshold = 0.3f;     // below this much stick the character stands still
// Lower than the run threshold, so a stick at 0.25 turns the character round without making it
// walk.
constexpr float kTurnThreshold = 0.2f;
constexpr float kHeadProbeLength = 0.5f;  // head-bump rays, units
constexpr float kDeathHopSpeed = 7;       // units per second
constexpr float kRespawnBlinkTime = 1.5f;
constexpr float kRespawnSoundVolume = 0.8f;
constexpr float kBlinkStep = 0.1f;        // seconds
constexpr float kFallOutMargin = 2;       // units below the view's lower edge that count as lost
constexpr float kCheckpointProbe = 100;   // units below a checkpoint searched for ground
constexpr float kTeleportFadeSpeed = 3;   // fade units per second: a third of a second each way

bool isZero(rt::Vec3 v) { return v.x * v.x + v.y * v.y + v.z * v.z < 1e-10f; }

// Pickups of this class are collected again on every physics step inside them; the class lives
// with the pickups, so it is reached by its registered name.
void collectItemTypes(rt::Entity& other) {
    for (const auto& behaviour : other.behaviours()) {
        const rt::TypeInfo* type = behaviour->type();
        if (!type || type->name != "ItemType") continue;
        if (const rt::OperationInfo* collect = type->operation("Collect")) collect->call(*behaviour, {});
    }
}

}  // namespace

bool Player::isGrounded() const { return controller && controller->collisions.below; }

void Player::awake() {
    controller = entity().get<Controller2D>();
    if (!anim) anim = entity().get<rt::Animator>();
}

void Player::start() {
    // For a jump of height h reaching its apex in time t, gravity is -2h/t² and the take-off speed
    // |g|t; the short jump needs sqrt(2|g|h). For example, 4 units in 0.4 s give gravity -50 and
    // speed 20, and a minimum height of 1 gives speed 10. timeToJumpApex must not be zero.
    gravity = -2 * maxJumpHeight / (timeToJumpApex * timeToJumpApex);
    maxJumpVelocity = std::fabs(gravity) * timeToJumpApex;
    minJumpVelocity = std::sqrt(2 * std::fabs(gravity) * minJumpHeight);
    Health = maxHealth;
    numberOfJumpLeft = numberOfJumpMax;
    isFacingRight = entity().localScale().x > 0;
    // From now on the camera follows from the late step below, after the move, never a frame behind.
    if (IFollowCamera* camera = world().findObjectOfType<IFollowCamera>()) {
        // Only a handle to the camera's entity is kept, so followCamera() gives null once the
        // camera is gone. The reference cast throws if the camera is not also a Behaviour.
        followCamera_ = &dynamic_cast<rt::Behaviour&>(*camera).entity();
        camera->setManualControl(true);
    }
}

void Player::update() {
    if (isFrozen) return;
    // Runs before GetInput(), so the animator and isLieDown see the input as the last frame or a
    // button call left it.
    updateAnimationParameters();
    GetInput();
    updateAimAngle();
    setStandUpColliderEnabled(!isLieDown);
    smoothHorizontalSpeed();
    land();
    if (!isBlinking && isPlaying) {
        const int layer = rt::Layers::index("Player");
        if (layer >= 0) entity().setLayer(layer);
    }
    // The flag comes from the last late step's move, which has already zeroed the upward speed.
    if (controller && controller->collisions.above) CheckBlock();
    checkFellOutOfView();
}

void Player::lateUpdate() {
    if (isFrozen || !controller) return;
    // Clears only the horizontal speed, so gravity still brings a held character down to the
    // ground.
    if (forceStannding || !levelPlaying()) velocity.x = 0;

    // Gravity is applied here, after every per-frame step, with the frame's mean vertical speed:
    // a jump started by any behaviour in this frame then traces the same arc, and its height and
    // time to the apex are the configured ones rather than a frame's worth off.
    const float dt = time().deltaTime;
    const float startY = velocity.y;
    velocity.y += gravity * dt;
    // With speed 20, gravity -50 and a frame of 0.02 s, the speed ends at 19 and the step is 19.5
    // * 0.02 = 0.39 units.
    rt::Vec3 step{velocity.x * dt, (startY + velocity.y) * 0.5f * dt, velocity.z * dt};
    IFollowCamera* camera = followCamera();
    // Has to come before Move(), since it shortens the step that Move() will take.
    if (camera) keepToViewLimits(*camera, step);
    controller->Move(step, input, false);
    if (camera && !isDead) camera->DoFollowPlayer();

    const Controller2D::CollisionInfo& c = controller->collisions;
    // Otherwise gravity would add up while standing, and stepping off a ledge would start the fall
    // at that stored speed; under a ceiling the character would hang until its upward speed ran
    // out.
    if (c.above || c.below) velocity.y = 0;
    if (c.below) {
        // Zero on the ground means that walking off a ledge grants no air jump: Jump() lowers the
        // count to -1 and returns. A ground jump or a spring push refills it.
        numberOfJumpLeft = 0;
        CheckBelow();
    }
    lastPosX = entity().position().x;
}

void Player::onTriggerEnter(rt::Collider& other) {
    if (!isPlaying || !other.isTrigger) return;
    rt::Entity& touched = other.entity();
    if (auto* event = touched.get<TriggerEvent>()) event->OnContactPlayer();
    if (touched.tag() == "Checkpoint") saveCheckpoint(touched);
    if (touched.tag() == "DeadZone" && GameManager::Instance) GameManager::Instance->GameOver(false);
    if (auto* collectable = touched.get<ICanCollect>()) collectable->Collect();
}

void Player::onTriggerStay(rt::Collider& other) {
    if (isPlaying && other.isTrigger) collectItemTypes(other.entity());
}

void Player::saveCheckpoint(const rt::Entity& checkpoint) {
    GameManager* session = GameManager::Instance;
    if (!session) return;
    const rt::Vec2 point = checkpoint.position().xy();
    rt::Physics* physics = world().system<rt::Physics>();
    // Looks for the floor under the checkpoint, so a marker hanging in the air still saves a point
    // on the ground. With no ground in reach, the marker's own position is saved.
    const rt::RaycastHit ground =
        physics ? physics->raycast(point, {0, -1}, kCheckpointProbe, session->groundLayer) : rt::RaycastHit{};
    session->SaveCheckPoint(ground ? ground.point : point);
}

void Player::TakeDamage(int damage, rt::Vec2 /*force*/, rt::Entity* instigator, rt::Vec3 hitPoint) {
    // The immunity lasts as long as BlinkingCo() runs, which a survived hit and a respawn both
    // start.
    if (!isPlaying || isBlinking) return;
    SoundManager::PlaySfx(hurtSound, hurtSoundVolume);
    placeHurtEffect(instigator, hitPoint);
    Health -= damage;
    if (Health <= 0) {
        // The session decides between the continue offer and the end; either way it kills.
        if (GameManager::Instance) GameManager::Instance->GameOver(false);
        else Kill();
    } else {
        AnimSetTrigger("hurt");
        startRoutine(BlinkingCo(rateGetDmg));
    }
    // A survived hit is blinking by now and stays put; a lethal one's push replaces the death hop.
    if (instigator && !isBlinking) {
        const bool fromRight = instigator->position().x > entity().position().x;
        velocity = {fromRight ? -knockbackForce : knockbackForce, 0, 0};
    }
}

void Player::placeHurtEffect(rt::Entity* instigator, rt::Vec3 hitPoint) {
    if (!HurtEffect || !SpawnSystemHelper::instance) return;
    rt::Vec3 where = hitPoint;
    // A zero hit point counts as not given, so the effect goes to the instigator; without one it
    // stays at the origin.
    if (isZero(hitPoint) && instigator) where = instigator->position();
    SpawnSystemHelper::instance->GetNextObject(HurtEffect, where.xy());
}

void Player::GiveHealth(int hearthToGive, rt::Entity* /*instigator*/) {
    Health = std::min(Health + hearthToGive, maxHealth);
}

void Player::Teleport(rt::Entity* newPos, float timer) { startRoutine(TeleportCo(newPos, timer)); }

void Player::MoveLeft() {
    if (!isPlaying) return;
    input = {-1, 0};
    if (isFacingRight) Flip();
}

void Player::MoveRight() {
    if (!isPlaying) return;
    input = {1, 0};
    if (!isFacingRight) Flip();
}

void Player::StopMove() { input = {}; }

void Player::FallDown() { input = {0, -1}; }

void Player::Jump() {
    if (!isPlaying || forceStannding || !controller) return;
    if (controller->collisions.below) {
        // The jump control may be read before this frame's steering: Down pressed in the same
        // frame as jump still drops through.
        if (input.y == -1 || readSteering().y == -1) {
            // The test is for exactly -1, so a stick held at -0.9 jumps instead of dropping
            // through.
            controller->JumpDown();
            return;
        }
        velocity.y = maxJumpVelocity;
        spawnEffect(JumpEffect);
        SoundManager::PlaySfx(jumpSound, jumpSoundVolume);
        // The count includes the ground jump. With a maximum of 2, the first press in the air
        // lowers it to 1 and jumps; the second lowers it to 0 and does nothing.
        numberOfJumpLeft = numberOfJumpMax;
        return;
    }
    --numberOfJumpLeft;
    if (numberOfJumpLeft <= 0) return;
    AnimSetTrigger("doubleJump");
    velocity.y = minJumpVelocity;  // an air jump always has the short height
    spawnEffect(JumpEffect);
    SoundManager::PlaySfx(jumpSound, jumpSoundVolume);
}

void Player::spawnEffect(const rt::TemplateRef& effect) {
    if (effect && SpawnSystemHelper::instance) SpawnSystemHelper::instance->GetNextObject(effect, entity().position().xy());
}

void Player::JumpOff() {
    // Cuts a fast rise to the short jump's speed, for example from 20 to 10; a character already
    // slower or falling is left alone.
    if (velocity.y > minJumpVelocity) velocity.y = minJumpVelocity;
}

void Player::Flip() {
    if (forceStannding) return;
    rt::Vec3 scale = entity().localScale();
    // Facing is read from the sign of the x scale, here and in start(), so code that rescales the
    // character must keep the sign.
    scale.x = -scale.x;
    entity().setLocalScale(scale);
    isFacingRight = scale.x > 0;
}

void Player::PausePlayer(bool pause) {
    input = {};
    // Steering is still read every frame while this is false; the walk itself is held by
    // levelPlaying() in lateUpdate().
    isPlaying = !pause;
}

void Player::Frozen(bool is_enable) {
    input = {};
    // Gravity stops too while frozen, and the cleared velocity keeps an old jump or fall from
    // resuming afterwards.
    velocity = {};
    isFrozen = is_enable;
    if (anim) anim->setEnabled(!is_enable);
}

void Player::ForceStanding(float delay) {
    // An older hold would otherwise clear the flag at its own end: with two 1 s calls 0.5 s apart,
    // the character would be released after 1 s instead of 1.5 s.
    if (ForceStandingCoDo) stopRoutine(ForceStandingCoDo);
    ForceStandingCoDo = startRoutine(ForceStandingCo(delay));
}

void Player::SetForce(rt::Vec2 force, bool springPush) {
    // A spring refills the air jumps and works even during blinking, when other pushes are
    // ignored.
    if (springPush) numberOfJumpLeft = numberOfJumpMax;
    else if (isBlinking) return;
    velocity = {force.x, force.y, 0};
}

void Player::AddForce(rt::Vec2 force) {
    velocity.x += force.x;
    velocity.y += force.y;
}

void Player::GameFinish() {
    isPlaying = false;
    input = {};
    AnimSetTrigger("finish");
}

void Player::Kill() {
    // Makes a second call harmless: the sound, the trigger and the hop happen once per life.
    if (!isPlaying) return;
    isPlaying = false;
    // stopAllRoutines() below ends ForceStandingCo() before it can lower this flag, so it is
    // lowered by hand.
    forceStannding = false;
    // From here lateUpdate() no longer moves the camera, and keepToViewLimits() stops the falling
    // body at the lower limit.
    isDead = true;
    stopAllRoutines();  // a blinking flag that was set stays set
    ForceStandingCoDo = {};
    input = {};
    SoundManager::PlaySfx(deadSound, deadSoundVolume);
    AnimSetTrigger("dead");
    if (!isBlinking) velocity = {0, kDeathHopSpeed, 0};
    // A kill that did not come from damage would leave hit points over.
    Health = 0;
}

void Player::RespawnAt(rt::Vec2 pos) {
    entity().setPosition(rt::Vec3{pos.x, pos.y, 0});
    if (respawnFX) rt::instantiateOrLog(world(), *respawnFX, nullptr, rt::Vec3{pos.x, pos.y, 0});
    isPlaying = true;
    Health = maxHealth;
    isDead = false;
    SoundManager::PlaySfx(respawnSound, kRespawnSoundVolume);
    ResetAnimation();
    if (controller) controller->HandlePhysic = true;
    // Gives a moment without hits, and its end also clears a blinking flag that Kill() left set.
    startRoutine(BlinkingCo(kRespawnBlinkTime));
}

void Player::ResetAnimation() {
    AnimSetFloat("speed", 0);
    AnimSetFloat("height_speed", 0);
    AnimSetBool("isGrounded", true);
    AnimSetBool("isWall", false);
    AnimSetTrigger("reset");
}

void Player::AnimSetTrigger(std::string name) {
    if (anim) anim->setTrigger(name);
}

void Player::AnimSetFloat(const std::string& name, float value) {
    if (anim) anim->setFloat(name, value);
}

void Player::AnimSetBool(const std::string& name, bool value) {
    if (anim) anim->setBool(name, value);
}

void Player::AnimSetSpeed(float value) {
    if (anim) anim->speed = value;
}

void Player::updateAnimationParameters() {
    const bool grounded = isGrounded();
    // Lying down needs a near stop on the ground and the stick more than 0.7 down; update() then
    // switches the standing collider off.
    isLieDown = std::fabs(velocity.x) < 0.1f && input.x < kRunThreshold && input.y < -0.7f && grounded;
    if (!anim) return;
    anim->setFloat("speed", std::fabs(velocity.x));
    anim->setFloat("height_speed", velocity.y);
    anim->setBool("isGrounded", grounded);
    anim->setFloat("inputY", input.y);
    anim->setFloat("inputX", input.x);
    anim->setBool("isLieDown", isLieDown);
    if (levelPlaying()) anim->setInt("lookAngle", aim_angle);
}

rt::Vec2 Player::readSteering() const {
    rt::Vec2 steering;
    // The sources add up, so opposite directions on the joystick and a device cancel out.
    if (const ControllerInput* bridge = ControllerInput::Instance) steering = {bridge->Horizontak, bridge->Vertical};
    if (const rt::Input* devices = world().system<rt::Input>())
        steering += {devices->getAxis("Horizontal"), devices->getAxis("Vertical")};
    return steering;
}

void Player::GetInput() {
    // Every frame, in any state: what the buttons wrote lasts only until here.
    input = readSteering();
    if ((input.x < -kTurnThreshold && isFacingRight) || (input.x > kTurnThreshold && !isFacingRight)) Flip();
}

void Player::updateAimAngle() {
    if (!levelPlaying()) return;
    // Normalizing makes a light tilt aim like a full one. Input (1, 1) becomes about (0.71, 0.71)
    // and aims at 45, while (1, 0.4) becomes (0.93, 0.37) and aims level. A steep direction
    // between the cases, such as (0.49, 0.87), matches none of them and keeps the previous angle.
    const rt::Vec2 d = input.normalized();
    if (d == rt::Vec2{}) aim_angle = 0;
    else if (d.y > 0.9f) aim_angle = 90;
    else if (d.y < -0.9f) aim_angle = -90;
    else if (std::fabs(d.x) > 0.5f) {
        if (d.y > -0.5f && d.y < 0.5f) aim_angle = 0;
        else if (d.y > 0.5f) aim_angle = 45;
        else if (d.y < -0.5f) aim_angle = -45;
    }
}

void Player::smoothHorizontalSpeed() {
    const float smoothTime = isGrounded() ? accelerationTimeGrounded : accelerationTimeAirborne;
    // velocityXSmoothing carries the smoother's state from frame to frame, so it must keep its
    // value between calls.
    velocity.x = smoothDamp(velocity.x, input.x * moveSpeed, velocityXSmoothing, smoothTime, time().deltaTime);
    // Below the threshold the character stops at once instead of gliding to a halt.
    if (std::fabs(input.x) < kRunThreshold) velocity.x = 0;
}

void Player::land() {
    if (!isGrounded()) {
        // Rearms the landing sound and effect, so they play on the first grounded frame after time
        // in the air and not on each frame of standing.
        isPlayedLandSound = false;
        return;
    }
    if (isPlayedLandSound) return;
    isPlayedLandSound = true;
    SoundManager::PlaySfx(landSound, landSoundVolume);
    spawnEffect(landingFX);
}

void Player::CheckBlock() {
    rt::Physics* physics = world().system<rt::Physics>();
    if (!physics || !controller->boxcollider) return;
    const rt::Bounds2D box = controller->boxcollider->bounds();
    const rt::LayerMask platforms = rt::Layers::mask({"Platform"});
    // Rays from the middle and both corners of the top also find a block that only an edge of the
    // head is under.
    const rt::Vec2 origins[] = {{box.center().x, box.max.y}, {box.min.x, box.max.y}, box.max};
    for (rt::Vec2 origin : origins) {
        const rt::RaycastHit hit = physics->raycast(origin, {0, 1}, kHeadProbeLength, platforms);
        // Blocks and chests answer BoxHit; a block counts one hit even when two rays reach it.
        if (hit) hit.collider->entity().sendMessage("BoxHit");
    }
}

void Player::checkFellOutOfView() {
    const rt::Camera* camera = rt::Camera::main(world());
    if (!camera || !GameManager::Instance) return;
    const float viewBottom = camera->viewportToWorldPoint({0, 0, 0}).y;
    // With the view's lower edge at y = -5, the character is lost below y = -7.
    if (entity().position().y + kFallOutMargin < viewBottom) GameManager::Instance->GameOver(false);
}

IFollowCamera* Player::followCamera() const {
    const rt::Entity* e = followCamera_.get();
    return e ? e->get<IFollowCamera>() : nullptr;
}

void Player::keepToViewLimits(const IFollowCamera& camera, rt::Vec3& step) {
    // Refreshes the ray origins before they are read. They lie one skin width inside the box,
    // which the lines below add back to get its true edges.
    if (!controller->UpdateRaycastOrigins()) return;
    const rt::Vec2 low = camera.viewMin(), high = camera.viewMax();
    const RaycastOrigins& box = controller->raycastOrigins;
    const float left = box.bottomLeft.x - RaycastController::skinWidth;
    const float right = box.bottomRight.x + RaycastController::skinWidth;
    const float bottom = box.bottomLeft.y - RaycastController::skinWidth;
    // A limit stops the box where it touches it; a box already past one may only come back.
    if (step.x < 0 && left + step.x < low.x) {
        // With the left edge at 0.3, the limit at 0 and a step of -0.5, the step becomes -0.3.
        // With the edge already at -1, the difference is +1 and min() turns it into 0, so the box
        // is not pushed back.
        step.x = std::min(0.0f, low.x - left);
        velocity.x = 0;
    } else if (step.x > 0 && right + step.x > high.x) {
        step.x = std::max(0.0f, high.x - right);
        velocity.x = 0;
    }
    // Here the box's present bottom counts, not where the step would take it.
    if (bottom < low.y && GameManager::Instance) GameManager::Instance->GameOver(false);
    if (isDead && step.y < 0 && bottom + step.y < low.y) {
        step.y = std::min(0.0f, low.y - bottom);
        velocity.y = 0;
    }
}

void Player::CheckBelow() {
    rt::Entity* below = controller->collisions.closestEntity.get();
    if (!below) return;
    // Runs on every grounded late step, so whatever is underfoot gets the event repeatedly while
    // the character stays on it, not once per landing.
    if (auto* standOn = below->get<IStandOnEvent>()) standOn->StandOnEvent(&entity());
}

void Player::setStandUpColliderEnabled(bool enabled) {
    if (!standUpCollider) return;
    if (auto* collider = standUpCollider->get<rt::Collider>()) collider->setEnabled(enabled);
}

rt::Routine Player::ForceStandingCo(float delay) {
    // update() keeps rewriting the input and speed, so it is this flag, checked in lateUpdate(),
    // that holds the character; the two lines below cover only the current moment.
    forceStannding = true;
    input.x = 0;
    velocity.x = 0;
    co_await rt::seconds(delay);
    forceStannding = false;
}

rt::Routine Player::BlinkingCo(float duration) {
    isBlinking = true;
    // A turn lasts two steps, 0.2 s, and the count is cut to a whole number: 1.5 s gives 7 turns,
    // about 1.4 s. A duration under 0.2 s gives none, and the flag drops at once.
    const int blinks = static_cast<int>(duration * 0.5f / kBlinkStep);
    for (int i = 0; i < blinks; ++i) {
        co_await rt::seconds(kBlinkStep);
        co_await rt::seconds(kBlinkStep);
    }
    isBlinking = false;
}

rt::Routine Player::TeleportCo(rt::EntityRef newPos, float timer) {
    isPlaying = false;
    input = {};
    // teleportFade falls to 0 before the move and climbs back to 1 after it. A loop may end
    // slightly past its limit, not exactly on it.
    for (teleportFade = 1; teleportFade > 0; teleportFade -= kTeleportFadeSpeed * time().deltaTime)
        co_await rt::nextFrame();
    // The target is held as a handle because it may be destroyed during the fade; the character
    // then stays where it is and the rest of the sequence still runs.
    if (rt::Entity* target = newPos.get()) entity().setPosition(target->position());
    co_await rt::seconds(timer);
    co_await rt::nextFrame();
    // A single frame of play between the two fades.
    isPlaying = true;
    co_await rt::nextFrame();
    isPlaying = false;
    for (teleportFade = 0; teleportFade < 1; teleportFade += kTeleportFadeSpeed * time().deltaTime)
        co_await rt::nextFrame();
    isPlaying = true;
}
