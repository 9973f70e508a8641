/*
 * Gives the behaviours of movement, player and input the string names by which their fields and
 * operations can be reached at run time. registerPlayerBehaviours is the entry point and hands one
 * registry to three helpers, each covering a group of types. Every entry pairs a string with a
 * member pointer. The compiler checks the pointer but not the string, so renaming a member in C++
 * leaves the old name in force for whatever looks it up. Odd spellings such as "forceStannding",
 * "Horizontak" and "isGrounedAhead" are therefore part of the interface, and changing one means
 * changing its users too.
 */
#include "player/PlayerRegistration.h"

#include "player/Controller2D.h"
#include "player/ControllerInput.h"
#include "player/DefaultValueKeyboard.h"
#include "player/GroundedFeet.h"
#include "player/HealthBar.h"
#include "player/JoystickCustom.h"
#include "player/Player.h"
#include "player/RaycastController.h"
#include "runtime/core/TypeRegistry.h"
#include "runtime/input/KeyCodec.h"

namespace {

// The base type goes in before Controller2D, so its entry already exists when inherits names it.
void registerMovers(rt::TypeRegistry& r) {
    // The ray counts are settings, but the two spacings are results: RaycastController::start
    // overwrites them from the box size through CalculateRaySpacing, which also raises a count
    // below 2 to 2. A spacing written before that is lost. The box pointer and the ray origins
    // have no entry here.
    r.add<RaycastController>("RaycastController")
        .field("collisionMask", &RaycastController::collisionMask)
        .field("horizontalCollide", &RaycastController::horizontalCollide)
        .field("horizontalRayCount", &RaycastController::horizontalRayCount)
        .field("verticalRayCount", &RaycastController::verticalRayCount)
        .field("horizontalRaySpacing", &RaycastController::horizontalRaySpacing)
        .field("verticalRaySpacing", &RaycastController::verticalRaySpacing)
        .operation("UpdateRaycastOrigins", &RaycastController::UpdateRaycastOrigins)
        .operation("CalculateRaySpacing", &RaycastController::CalculateRaySpacing);
    // inherits ties this type to the RaycastController entries, so collisionMask, the ray counts
    // and the other base members are not repeated. A new ray setting belongs in the base entry
    // above, and only what Controller2D adds goes here.
    r.add<Controller2D>("Controller2D")
        .inherits<RaycastController>()
        .field("maxClimbAngle", &Controller2D::maxClimbAngle)
        .field("maxDescendAngle", &Controller2D::maxDescendAngle)
        .field("checkGroundAheadLength", &Controller2D::checkGroundAheadLength)
        .field("playerInput", &Controller2D::playerInput)
        .field("HandlePhysic", &Controller2D::HandlePhysic)
        .operation("JumpDown", &Controller2D::JumpDown)
        .operation("ResetFallingThroughPlatform", &Controller2D::ResetFallingThroughPlatform)
        .operation("isGrounedAhead", &Controller2D::isGrounedAhead);
    // Registered by type name alone, with no field or operation to reach by name.
    r.add<GroundedFeet>("GroundedFeet");
}

// Settings come first and run-time state follows, in the order of Player.h; keeping the two apart
// shows which values are meant to be configured and which the character's own code keeps changing.
// GiveHealth is overloaded, so a plain &Player::GiveHealth would be ambiguous. The cast picks the
// version taking only an amount, which forwards to the full one with a null instigator.
void registerPlayer(rt::TypeRegistry& r) {
    // The initialisers in Player.h stand until something sets the field: moveSpeed starts at 3,
    // but maxHealth starts at 0 and has to be supplied. TakeDamage, Teleport and SetForce have no
    // entry here, while AddForce does, so adding a method to Player does not by itself make it
    // callable by name.
    r.add<Player>("Player")
        .field("standUpCollider", &Player::standUpCollider)
        .field("moveSpeed", &Player::moveSpeed)
        .field("accelerationTimeAirborne", &Player::accelerationTimeAirborne)
        .field("accelerationTimeGrounded", &Player::accelerationTimeGrounded)
        .field("maxJumpHeight", &Player::maxJumpHeight)
        .field("minJumpHeight", &Player::minJumpHeight)
        .field("timeToJumpApex", &Player::timeToJumpApex)
        .field("numberOfJumpMax", &Player::numberOfJumpMax)
        .field("JumpEffect", &Player::JumpEffect)
        .field("landingFX", &Player::landingFX)
        .field("jumpSound", &Player::jumpSound)
        .field("jumpSoundVolume", &Player::jumpSoundVolume)
        .field("landSoundVolume", &Player::landSoundVolume)
        .field("landSound", &Player::landSound)
        .field("maxHealth", &Player::maxHealth)
        .field("rateGetDmg", &Player::rateGetDmg)
        .field("knockbackForce", &Player::knockbackForce)
        .field("HurtEffect", &Player::HurtEffect)
        .field("hurtSound", &Player::hurtSound)
        .field("hurtSoundVolume", &Player::hurtSoundVolume)
        .field("deadSound", &Player::deadSound)
        .field("deadSoundVolume", &Player::deadSoundVolume)
        .field("respawnSound", &Player::respawnSound)
        .field("respawnFX", &Player::respawnFX)
        // Run-time state, readable by --watch.
        .field("gravity", &Player::gravity)
        .field("maxJumpVelocity", &Player::maxJumpVelocity)
        .field("minJumpVelocity", &Player::minJumpVelocity)
        .field("velocity", &Player::velocity)
        .field("input", &Player::input)
        .field("numberOfJumpLeft", &Player::numberOfJumpLeft)
        .field("isFacingRight", &Player::isFacingRight)
        .field("isPlaying", &Player::isPlaying)
        .field("isFinish", &Player::isFinish)
        .field("isFrozen", &Player::isFrozen)
        .field("forceStannding", &Player::forceStannding)
        .field("aim_angle", &Player::aim_angle)
        .field("isLieDown", &Player::isLieDown)
        .field("isPlayedLandSound", &Player::isPlayedLandSound)
        .field("lastPosX", &Player::lastPosX)
        .field("isDead", &Player::isDead)
        .field("Health", &Player::Health)
        .field("isBlinking", &Player::isBlinking)
        .field("teleportFade", &Player::teleportFade)
        .operation("MoveLeft", &Player::MoveLeft)
        .operation("MoveRight", &Player::MoveRight)
        .operation("StopMove", &Player::StopMove)
        .operation("FallDown", &Player::FallDown)
        .operation("Jump", &Player::Jump)
        .operation("JumpOff", &Player::JumpOff)
        .operation("Flip", &Player::Flip)
        .operation("PausePlayer", &Player::PausePlayer)
        .operation("Frozen", &Player::Frozen)
        .operation("ForceStanding", &Player::ForceStanding)
        .operation("AddForce", &Player::AddForce)
        .operation("GiveHealth", static_cast<void (Player::*)(int)>(&Player::GiveHealth))
        .operation("GameFinish", &Player::GameFinish)
        .operation("Kill", &Player::Kill)
        .operation("RespawnAt", &Player::RespawnAt)
        .operation("ResetAnimation", &Player::ResetAnimation)
        .operation("AnimSetTrigger", &Player::AnimSetTrigger)
        .operation("AnimSetSpeed", &Player::AnimSetSpeed)
        .operation("IPlay", &Player::IPlay)
        .operation("IGameOver", &Player::IGameOver);
    // The bar offers two fields and no operations, so this entry gives nothing to call on it by
    // name.
    r.add<HealthBar>("HealthBar")
        .field("forceGroundSprite", &HealthBar::forceGroundSprite)
        .field("player", &HealthBar::player);
}

// MoveLeft, MoveRight, StopMove, FallDown, Jump and JumpOff appear here under ControllerInput and
// above under Player. They are separate entries bound to different classes, so a change to one
// signature or name does not carry over to the other.
void registerInput(rt::TypeRegistry& r) {
    r.add<ControllerInput>("ControllerInput")
        .field("btnJump", &ControllerInput::btnJump)
        .field("btnRange", &ControllerInput::btnRange)
        .field("btnDart", &ControllerInput::btnDart)
        .field("btnPowerDart", &ControllerInput::btnPowerDart)
        .field("rangeAttack", &ControllerInput::rangeAttack)
        .field("Horizontak", &ControllerInput::Horizontak)
        .field("Vertical", &ControllerInput::Vertical)
        .field("shooting", &ControllerInput::shooting)
        .field("isMovingLeft", &ControllerInput::isMovingLeft)
        .field("isMovingRight", &ControllerInput::isMovingRight)
        .operation("MoveLeft", &ControllerInput::MoveLeft)
        .operation("MoveRight", &ControllerInput::MoveRight)
        .operation("StopMove", &ControllerInput::StopMove)
        .operation("FallDown", &ControllerInput::FallDown)
        .operation("Jump", &ControllerInput::Jump)
        .operation("JumpOff", &ControllerInput::JumpOff)
        .operation("ThrowGrenade", &ControllerInput::ThrowGrenade)
        .operation("ThrowDart", &ControllerInput::ThrowDart)
        .operation("ThrowPowerDart", &ControllerInput::ThrowPowerDart)
        .operation("Melee", &ControllerInput::Melee)
        .operation("Shot", &ControllerInput::Shot)
        .operation("TurnJump", &ControllerInput::TurnJump)
        .operation("TurnRange", &ControllerInput::TurnRange)
        .operation("TurnMelee", &ControllerInput::TurnMelee)
        .operation("TurnDash", &ControllerInput::TurnDash);
    // One field per bound action; a key added to the class needs its own line here before it can
    // be set by name.
    r.add<DefaultValueKeyboard>("DefaultValueKeyboard")
        .field("keyJump", &DefaultValueKeyboard::keyJump)
        .field("keyThrow", &DefaultValueKeyboard::keyThrow)
        .field("keyShot", &DefaultValueKeyboard::keyShot)
        .field("keyPause", &DefaultValueKeyboard::keyPause)
        .field("keyDart", &DefaultValueKeyboard::keyDart)
        .field("keyPowerDart", &DefaultValueKeyboard::keyPowerDart)
        .field("keyMelee", &DefaultValueKeyboard::keyMelee);
    // The three pointer handlers are registered as operations so that they can be called by name;
    // their strings must stay in step with whatever sends those names.
    r.add<JoystickCustom>("JoystickCustom")
        .field("moveRangePercent", &JoystickCustom::moveRangePercent)
        .field("MovementRange", &JoystickCustom::MovementRange)
        .field("axesToUse", &JoystickCustom::axesToUse)
        .field("horizontalAxisName", &JoystickCustom::horizontalAxisName)
        .field("verticalAxisName", &JoystickCustom::verticalAxisName)
        .field("targetDotImage", &JoystickCustom::targetDotImage)
        .field("targetRing", &JoystickCustom::targetRing)
        .field("startPos", &JoystickCustom::startPos)
        .field("useX", &JoystickCustom::useX)
        .field("useY", &JoystickCustom::useY)
        .operation("OnPointerDown", &JoystickCustom::OnPointerDown)
        .operation("OnDrag", &JoystickCustom::OnDrag)
        .operation("OnPointerUp", &JoystickCustom::OnPointerUp);
}

}  // namespace

// The helpers have internal linkage, so this is the one way to run them from other files. A new
// behaviour has to be added inside one of them, or in a further helper called here, to become
// known to the registry. GroundedFeet and HealthBar are registered by this call as well.
void registerPlayerBehaviours() {
    // Held by reference, so the helpers fill the global registry itself and not a copy.
    rt::TypeRegistry& r = rt::TypeRegistry::global();
    registerMovers(r);
    registerPlayer(r);
    registerInput(r);
}
