/*
 * Enters the level mechanics in the global type registry, pairing text names with member pointers
 * for fields and operations. One entry function hands the same registry to a helper per group, and
 * the helpers for moving things share two templates so that common waypoint fields are listed
 * once. The compiler checks that a member exists but not that its text name matches it, so a
 * renamed member keeps its old registered name until the string is changed too.
 */
#include "level/LevelRegistration.h"

#include "level/GiveDamageToPlayer.h"
#include "level/GiveDamageToTarget.h"
#include "level/KillPlayerOnTouch.h"
#include "level/LaserObstacle.h"
#include "level/Miner.h"
#include "level/PathDefinition.h"
#include "level/PlatformController.h"
#include "level/PlatformControllerNEW.h"
#include "level/PlatformControllerSwitcher.h"
#include "level/SimplePathedMoving.h"
#include "level/SpearTrap.h"
#include "level/SpriteStrip.h"
#include "level/TriggerObstacles.h"
#include "level/WheelRotation.h"
#include "level/water/WaterZone.h"
#include "level/collapse/CollapseRegistration.h"
#include "runtime/audio/AudioClip.h"
#include "runtime/core/TypeRegistry.h"
#include "session/TriggerEvent.h"

namespace {

// The two operations bear the same strings that Miner passes to invokeRepeating and invoke, so a
// rename has to be made in both places. Its exploded_ flag, which makes the explosion happen once,
// is not registered, while isImageOn is: it decides whether the first blink waits delayOff (true)
// or delayOn (false).
void registerMiner(rt::TypeRegistry& r) {
    r.add<Miner>("Miner")
        .field("blowUpOnStart", &Miner::blowUpOnStart)
        .field("sprite", &Miner::sprite)
        .field("blinking", &Miner::blinking)
        .field("imageOn", &Miner::imageOn)
        .field("imageOff", &Miner::imageOff)
        .field("delayOn", &Miner::delayOn)
        .field("delayOff", &Miner::delayOff)
        .field("ExplosionFX", &Miner::ExplosionFX)
        .field("soundDestroy", &Miner::soundDestroy)
        .field("autoCheckPlayer", &Miner::autoCheckPlayer)
        .field("checkRadius", &Miner::checkRadius)
        .field("canMakeDamage", &Miner::canMakeDamage)
        .field("canFreezeEnemy", &Miner::canFreezeEnemy)
        .field("damageFromCenter", &Miner::damageFromCenter)
        .field("radius", &Miner::radius)
        .field("targetLayer", &Miner::targetLayer)
        .field("playEarthQuake", &Miner::playEarthQuake)
        .field("_eqTime", &Miner::_eqTime)
        .field("_eqSpeed", &Miner::_eqSpeed)
        .field("_eqSize", &Miner::_eqSize)
        .field("isImageOn", &Miner::isImageOn)
        .operation("CheckingTargetInvoke", &Miner::CheckingTargetInvoke)
        .operation("UpdateImage", &Miner::UpdateImage);
}

// ---- moving platforms ----

template <class T> void registerTravel(rt::TypeBuilder<T>& b) {
    // The pointers name members of WaypointTravel, so T has to derive from it. The builder comes
    // in by reference, and the fields therefore join the type the caller is already describing. A
    // field added here reaches PlatformController, PlatformControllerNEW and SimplePathedMoving at
    // once.
    b.field("localWaypoints", &WaypointTravel::localWaypoints)
        .field("speed", &WaypointTravel::speed)
        .field("cyclic", &WaypointTravel::cyclic)
        .field("waitTime", &WaypointTravel::waitTime)
        .field("easeAmount", &WaypointTravel::easeAmount)
        .field("globalWaypoints", &WaypointTravel::globalWaypoints)
        .field("fromWaypointIndex", &WaypointTravel::fromWaypointIndex)
        .field("toWaypointIndex", &WaypointTravel::toWaypointIndex)
        .field("percentBetweenWaypoints", &WaypointTravel::percentBetweenWaypoints)
        .field("nextMoveTime", &WaypointTravel::nextMoveTime);
}

// Starts the entry of a platform type with what both platform classes share, then returns the
// builder so that the caller can append the fields of its own class. T must derive from
// RaycastController, PassengerPlatform and WaypointTravel for the member pointers to fit.
template <class T> rt::TypeBuilder<T> addPlatform(rt::TypeRegistry& r, const char* name) {
    auto b = r.add<T>(name);
    // The word template is required because the type of b depends on T; without it the compiler
    // would read the angle bracket as a less-than sign. RaycastController is declared as a base
    // through inherits, whereas the single PassengerPlatform field is listed directly.
    b.template inherits<RaycastController>().field("passengerMask", &PassengerPlatform::passengerMask);
    registerTravel(b);
    return b;
}

void registerPlatforms(rt::TypeRegistry& r) {
    // The returned builder is dropped here, as this type registers nothing beyond the shared
    // fields.
    addPlatform<PlatformController>(r, "PlatformController");
    auto b = addPlatform<PlatformControllerNEW>(r, "PlatformControllerNEW");
    // These add to the entry that addPlatform began, so the passenger mask and waypoint fields
    // must not be repeated in this list.
    b.field("moveWhenPlayer", &PlatformControllerNEW::moveWhenPlayer)
        .field("autoMove", &PlatformControllerNEW::autoMove)
        .field("isLoop", &PlatformControllerNEW::isLoop)
        .field("lookAtNextPoint", &PlatformControllerNEW::lookAtNextPoint)
        .field("lookAtOffset", &PlatformControllerNEW::lookAtOffset)
        .field("speedLook", &PlatformControllerNEW::speedLook)
        .field("isReverseMoving", &PlatformControllerNEW::isReverseMoving)
        .field("followTarget", &PlatformControllerNEW::followTarget)
        .field("delayStart", &PlatformControllerNEW::delayStart)
        .field("Paths", &PlatformControllerNEW::Paths)
        .field("soundEndPoint", &PlatformControllerNEW::soundEndPoint)
        .field("ASource", &PlatformControllerNEW::ASource)
        .field("drawLine", &PlatformControllerNEW::drawLine)
        .field("lineWidth", &PlatformControllerNEW::lineWidth)
        .field("lineMat", &PlatformControllerNEW::lineMat)
        .field("offsetLineZ", &PlatformControllerNEW::offsetLineZ)
        .field("oldPercent", &PlatformControllerNEW::oldPercent)
        .field("isStop", &PlatformControllerNEW::isStop)
        .field("isManualControl", &PlatformControllerNEW::isManualControl)
        .field("isStanding", &PlatformControllerNEW::isStanding)
        .field("lookTempStop", &PlatformControllerNEW::lookTempStop)
        .field("isFinishedWays", &PlatformControllerNEW::isFinishedWays)
        .field("allowMoving", &PlatformControllerNEW::allowMoving)
        .operation("Play", &PlatformControllerNEW::Play)
        .operation("AllowLookAgain", &PlatformControllerNEW::AllowLookAgain)
        .operation("IOnStopMovingOn", &PlatformControllerNEW::IOnStopMovingOn)
        .operation("IOnStopMovingOff", &PlatformControllerNEW::IOnStopMovingOff)
        .operation("Look", &PlatformControllerNEW::Look);
}

void registerPlatformParts(rt::TypeRegistry& r) {
    r.add<PlatformControllerSwitcher>("PlatformControllerSwitcher")
        .field("sound", &PlatformControllerSwitcher::sound)
        .field("targetControl", &PlatformControllerSwitcher::targetControl)
        .field("isStop", &PlatformControllerSwitcher::isStop)
        .field("anim", &PlatformControllerSwitcher::anim);
    // The builder gets a name because registerTravel takes a non-const reference, which cannot
    // bind to a temporary.
    auto s = r.add<SimplePathedMoving>("SimplePathedMoving");
    // The fields manualControl and _manualControl are separate members whose names differ by one
    // underscore; swapping their pointers could go unnoticed by the compiler.
    s.field("use", &SimplePathedMoving::use)
        .field("manualControl", &SimplePathedMoving::manualControl)
        .field("delayOnStart", &SimplePathedMoving::delayOnStart)
        .field("soundWhenMoveNextTarget", &SimplePathedMoving::soundWhenMoveNextTarget)
        .field("playSoundWhenPlayerInRange", &SimplePathedMoving::playSoundWhenPlayerInRange)
        .field("loop", &SimplePathedMoving::loop)
        .field("_manualControl", &SimplePathedMoving::_manualControl)
        .field("isPlaying", &SimplePathedMoving::isPlaying)
        .operation("Play", &SimplePathedMoving::Play);
    // Only the waypoint fields are shared with the platforms: this type skips addPlatform, and so
    // gets neither the RaycastController base nor a passenger mask.
    registerTravel(s);
    r.add<WheelRotation>("WheelRotation").field("speed", &WheelRotation::speed).field("lastPos", &WheelRotation::lastPos);
    // Registered by name alone, with no fields or operations.
    r.add<PathDefinition>("PathDefinition");
}

// Traps and hazards.
void registerTraps(rt::TypeRegistry& r) {
    // Covers the run-time nextDamage as well as the settings. A value given to it shifts the
    // cooldown: with nextDamage 5 and rateDamage 0.2, no contact counts before game time 5.2.
    r.add<GiveDamageToPlayer>("GiveDamageToPlayer")
        .field("isDestroyWhenHitPlayer", &GiveDamageToPlayer::isDestroyWhenHitPlayer)
        .field("DestroyFx", &GiveDamageToPlayer::DestroyFx)
        .field("DamageToPlayer", &GiveDamageToPlayer::DamageToPlayer)
        .field("rateDamage", &GiveDamageToPlayer::rateDamage)
        .field("pushPlayerBack", &GiveDamageToPlayer::pushPlayerBack)
        .field("canBeKillOnHead", &GiveDamageToPlayer::canBeKillOnHead)
        .field("pushPlayerBeJumpOn", &GiveDamageToPlayer::pushPlayerBeJumpOn)
        .field("damageOnHead", &GiveDamageToPlayer::damageOnHead)
        .field("headPoint", &GiveDamageToPlayer::headPoint)
        .field("nextDamage", &GiveDamageToPlayer::nextDamage);
    // The field isWorked is registered but the private restsUntil_ is not. onEnable clears
    // isWorked, so a true value set earlier does not outlast enabling.
    r.add<GiveDamageToTarget>("GiveDamageToTarget")
        .field("deadDamageToPlayer", &GiveDamageToTarget::deadDamageToPlayer)
        .field("Owner", &GiveDamageToTarget::Owner)
        .field("Damage", &GiveDamageToTarget::Damage)
        .field("targetLayer", &GiveDamageToTarget::targetLayer)
        .field("pushTargetForce", &GiveDamageToTarget::pushTargetForce)
        .field("repeatDamage", &GiveDamageToTarget::repeatDamage)
        .field("damageRate", &GiveDamageToTarget::damageRate)
        .field("isWorked", &GiveDamageToTarget::isWorked);
    r.add<KillPlayerOnTouch>("KillPlayerOnTouch")
        .field("killEnemies", &KillPlayerOnTouch::killEnemies)
        .field("killAnything", &KillPlayerOnTouch::killAnything);
    // The line renderer pointer and the effect list stay out, since start fills them itself. The
    // type field is an enum whose EnumNames list in the class header follows the order of the
    // enumerators; a new one needs its name there in the same position.
    r.add<LaserObstacle>("LaserObstacle")
        .field("type", &LaserObstacle::type)
        .field("laserLength", &LaserObstacle::laserLength)
        .field("numberReflect", &LaserObstacle::numberReflect)
        .field("lineCorner", &LaserObstacle::lineCorner)
        .field("laserContactFX", &LaserObstacle::laserContactFX)
        .field("startPoint", &LaserObstacle::startPoint)
        .field("endPoint", &LaserObstacle::endPoint)
        .field("reflectLayer", &LaserObstacle::reflectLayer)
        .field("damage", &LaserObstacle::damage)
        .field("soundKillPlayer", &LaserObstacle::soundKillPlayer)
        .field("lineWidth", &LaserObstacle::lineWidth)
        .field("lineMat", &LaserObstacle::lineMat);
    r.add<SpriteStrip>("SpriteStrip")
        .field("sprite", &SpriteStrip::sprite)
        .field("color", &SpriteStrip::color)
        .field("sortingLayer", &SpriteStrip::sortingLayer)
        .field("sortingOrder", &SpriteStrip::sortingOrder);
    // Lists localWaypoints and speed itself instead of calling registerTravel, so changes to the
    // shared waypoint list do not reach this type.
    r.add<SpearTrap>("SpearTrap")
        .field("spearObj", &SpearTrap::spearObj)
        .field("numberOfSpear", &SpearTrap::numberOfSpear)
        .field("widthOfSpear", &SpearTrap::widthOfSpear)
        .field("arrangeToRight", &SpearTrap::arrangeToRight)
        .field("offset", &SpearTrap::offset)
        .field("localWaypoints", &SpearTrap::localWaypoints)
        .field("speed", &SpearTrap::speed)
        .field("delayWarning", &SpearTrap::delayWarning)
        .field("delayPerSpear", &SpearTrap::delayPerSpear)
        .field("sound", &SpearTrap::sound)
        .field("checkSize", &SpearTrap::checkSize)
        .field("checkOffset", &SpearTrap::checkOffset)
        .field("spearList", &SpearTrap::spearList)
        .operation("CheckPlayerInvoke", &SpearTrap::CheckPlayerInvoke);
    // TriggerEvent is declared as the base through inherits, and only the fields named here are
    // added on top.
    r.add<TriggerObstacles>("TriggerObstacles")
        .inherits<TriggerEvent>()
        .field("targets", &TriggerObstacles::targets)
        .field("disableTargetOnStart", &TriggerObstacles::disableTargetOnStart)
        .field("isWorked", &TriggerObstacles::isWorked);
}

// Water.
void registerWater(rt::TypeRegistry& r) {
    r.add<WaterZone>("WaterZone")
        .field("surface", &WaterZone::surface)
        .field("bodyColor", &WaterZone::bodyColor)
        .field("waveSpeed", &WaterZone::waveSpeed)
        .field("splashSound", &WaterZone::splashSound)
        .field("splashFX", &WaterZone::splashFX)
        .field("splashLayer", &WaterZone::splashLayer)
        .field("sortingLayer", &WaterZone::sortingLayer)
        .field("sortingOrder", &WaterZone::sortingOrder)
        .field("waveShift", &WaterZone::waveShift);
}

}  // namespace

// Has to run before anything looks these types up by name, because nothing here registers itself
// at program start. A new behaviour needs both an entry in one of the helpers and, if it gets a
// helper of its own, a call here.
void registerLevelBehaviours() {
    rt::TypeRegistry& r = rt::TypeRegistry::global();
    registerPlatforms(r);
    registerPlatformParts(r);
    registerTraps(r);
    registerMiner(r);
    registerWater(r);
    // The collapse pieces are listed in a registration function of their own, which receives the
    // same registry.
    registerCollapseBehaviours(r);
}
