/*
 * Puts the camera behaviours into the global type registry, each under a string name, with
 * pointers to the members that can be reached by name. One entry point hands the same registry to
 * four local helpers, which divide the types by theme. The strings are a contract with whoever
 * looks types up: CameraLookPoint, for one, finds behaviours by comparing type names and calls
 * operations by name. Renaming a C++ member therefore only needs its pointer updated here, while
 * changing a string breaks every user of the old one.
 */
#include "player/camera/CameraRegistration.h"

#include "player/camera/BackGroundController.h"
#include "player/camera/CameraAutoZoomInOutUI.h"
#include "player/camera/CameraController.h"
#include "player/camera/CameraFollow.h"
#include "player/camera/CameraLookPoint.h"
#include "player/camera/CameraPlay.h"
#include "player/camera/CameraPlay_Shake.h"
#include "player/camera/FollowObject.h"
#include "player/camera/FollowPlayerOffset.h"
#include "player/camera/ScrollingSpriteRenderer.h"
#include "player/camera/WaterScrollingEffect.h"
#include "player/camera/ZoomZone.h"
#include "runtime/core/TypeRegistry.h"

namespace {

// _min and _max are separate from limitLeft, limitRight and limitBottom: CameraLookPoint moves the
// view limits during play by writing _min.x and _max.x, and leaves the configured limits as they
// were. focusArea is a struct, so it is read and written through the FieldCodec specialisation in
// FocusArea.h. ZoomIn is the one operation here that takes an argument, a float size; the other
// three take none.
void registerFollow(rt::TypeRegistry& r) {
    r.add<CameraFollow>("CameraFollow")
        .field("limitLeft", &CameraFollow::limitLeft)
        .field("limitRight", &CameraFollow::limitRight)
        .field("limitBottom", &CameraFollow::limitBottom)
        .field("lookAheadDstX", &CameraFollow::lookAheadDstX)
        .field("lookSmoothTimeX", &CameraFollow::lookSmoothTimeX)
        .field("focusAreaSize", &CameraFollow::focusAreaSize)
        .field("allowAutoZoomIn", &CameraFollow::allowAutoZoomIn)
        .field("timeDelay", &CameraFollow::timeDelay)
        .field("speed", &CameraFollow::speed)
        .field("minPercent", &CameraFollow::minPercent)
        .field("zoomSpeed", &CameraFollow::zoomSpeed)
        .field("manualControl", &CameraFollow::manualControl)
        // Run-time state, readable by --watch.
        .field("_min", &CameraFollow::_min)
        .field("_max", &CameraFollow::_max)
        .field("isFollowing", &CameraFollow::isFollowing)
        .field("focusArea", &CameraFollow::focusArea)
        .field("currentLookAheadX", &CameraFollow::currentLookAheadX)
        .field("targetLookAheadX", &CameraFollow::targetLookAheadX)
        .field("lookAheadDirX", &CameraFollow::lookAheadDirX)
        .field("smoothLookVelocityX", &CameraFollow::smoothLookVelocityX)
        .field("lookAheadStopped", &CameraFollow::lookAheadStopped)
        .field("maxSize", &CameraFollow::maxSize)
        .field("minSize", &CameraFollow::minSize)
        .field("originalSize", &CameraFollow::originalSize)
        .field("timeCounting", &CameraFollow::timeCounting)
        .field("isZooming", &CameraFollow::isZooming)
        .field("ZoomSize", &CameraFollow::ZoomSize)
        .field("pauseCamera", &CameraFollow::pauseCamera)
        .field("isMovingCameraToPlayer", &CameraFollow::isMovingCameraToPlayer)
        .operation("DoFollowPlayer", &CameraFollow::DoFollowPlayer)
        .operation("MoveCameraToPlayerPos", &CameraFollow::MoveCameraToPlayerPos)
        .operation("ZoomIn", &CameraFollow::ZoomIn)
        .operation("ZoomOut", &CameraFollow::ZoomOut);
    // The three move speeds are rates, not units per second: a glide lasts 1 / rate seconds
    // whatever the distance, so 2 takes half a second and 1.5 about 0.67. They must be above zero,
    // because the glide waits until its progress reaches 1 and the character stays frozen
    // meanwhile. isWorked doubles as the guard of the trigger: set to true beforehand, it keeps
    // the show from starting. mainCameraStartPoint is overwritten when the show begins.
    r.add<CameraLookPoint>("CameraLookPoint")
        .field("lookTarget", &CameraLookPoint::lookTarget)
        .field("setCameraLimitMin", &CameraLookPoint::setCameraLimitMin)
        .field("setCameraLimitMax", &CameraLookPoint::setCameraLimitMax)
        .field("movePlayerToPoint", &CameraLookPoint::movePlayerToPoint)
        .field("activeGate", &CameraLookPoint::activeGate)
        .field("changeGameMusic", &CameraLookPoint::changeGameMusic)
        .field("soundShowUp", &CameraLookPoint::soundShowUp)
        .field("mainCameraStartPoint", &CameraLookPoint::mainCameraStartPoint)
        .field("moveCameraToTarget", &CameraLookPoint::moveCameraToTarget)
        .field("cameraMoveToSpeed", &CameraLookPoint::cameraMoveToSpeed)
        .field("cameraMoveBackSpeed", &CameraLookPoint::cameraMoveBackSpeed)
        .field("targetCameraLook", &CameraLookPoint::targetCameraLook)
        .field("limitMinPos", &CameraLookPoint::limitMinPos)
        .field("limitMaxPos", &CameraLookPoint::limitMaxPos)
        .field("movePlayerSpeed", &CameraLookPoint::movePlayerSpeed)
        .field("movePlayerToPointPos", &CameraLookPoint::movePlayerToPointPos)
        .field("delayGate", &CameraLookPoint::delayGate)
        .field("theGate", &CameraLookPoint::theGate)
        .field("newMusic", &CameraLookPoint::newMusic)
        .field("mainCamera", &CameraLookPoint::mainCamera)
        .field("isWorked", &CameraLookPoint::isWorked);
    // This isZooming belongs to the zone and is a different field from the one of the same name in
    // CameraFollow.
    r.add<ZoomZone>("ZoomZone")
        .field("orthographicSize", &ZoomZone::orthographicSize)
        .field("isZooming", &ZoomZone::isZooming);
}

void registerShake(rt::TypeRegistry& r) {
    // CameraPlay has no fields to list: its only data is the static CurrentCamera, which awake
    // takes from the entity it sits on.
    r.add<CameraPlay>("CameraPlay");
    // SCMaterial is not exposed, since applyToMaterial refills it from TimeX, Speed and Size on
    // enabling and on each running update. A change to Speed or Size made by name therefore
    // reaches the picture at the next update.
    r.add<CameraPlay_Shake>("CameraPlay_Shake")
        .field("TimeX", &CameraPlay_Shake::TimeX)
        .field("Value", &CameraPlay_Shake::Value)
        .field("Size", &CameraPlay_Shake::Size)
        .field("Duration", &CameraPlay_Shake::Duration)
        .field("Timer", &CameraPlay_Shake::Timer)
        .field("Speed", &CameraPlay_Shake::Speed);
}

void registerParallax(rt::TypeRegistry& r) {
    r.add<ScrollingSpriteRenderer>("ScrollingSpriteRenderer")
        .field("sprite", &ScrollingSpriteRenderer::sprite)
        .field("color", &ScrollingSpriteRenderer::color)
        .field("textureOffsetX", &ScrollingSpriteRenderer::textureOffsetX)
        .field("sortingLayer", &ScrollingSpriteRenderer::sortingLayer)
        .field("sortingOrder", &ScrollingSpriteRenderer::sortingOrder);
    r.add<BackGroundController>("BackGroundController")
        .field("Background", &BackGroundController::Background)
        .field("Midground", &BackGroundController::Midground)
        .field("Forceground", &BackGroundController::Forceground)
        .field("speedBG", &BackGroundController::speedBG)
        .field("speedMG", &BackGroundController::speedMG)
        .field("speedFG", &BackGroundController::speedFG)
        .field("target", &BackGroundController::target)
        .field("startPosX", &BackGroundController::startPosX);
    // Only speed works as a setting. start overwrites originalThis, and originalCamera too when
    // there is a main camera, while update recomputes newPos.
    r.add<FollowPlayerOffset>("FollowPlayerOffset")
        .field("speed", &FollowPlayerOffset::speed)
        .field("originalCamera", &FollowPlayerOffset::originalCamera)
        .field("originalThis", &FollowPlayerOffset::originalThis)
        .field("newPos", &FollowPlayerOffset::newPos);
    // Init replaces the target alone; offset, followX and followY keep their values. A target set
    // before start is kept, an empty one becomes the main camera.
    r.add<FollowObject>("FollowObject")
        .field("target", &FollowObject::target)
        .field("offset", &FollowObject::offset)
        .field("followX", &FollowObject::followX)
        .field("followY", &FollowObject::followY)
        .operation("Init", &FollowObject::Init);
    r.add<WaterScrollingEffect>("WaterScrollingEffect").field("speed", &WaterScrollingEffect::speed);
}

void registerSimpleCameras(rt::TypeRegistry& r) {
    r.add<CameraController>("CameraController")
        .field("target", &CameraController::target)
        .field("trackingSpeed", &CameraController::trackingSpeed);
    r.add<CameraAutoZoomInOutUI>("CameraAutoZoomInOutUI")
        .field("speed", &CameraAutoZoomInOutUI::speed)
        .field("minSize", &CameraAutoZoomInOutUI::minSize)
        .field("maxSize", &CameraAutoZoomInOutUI::maxSize);
}

}  // namespace

// Keeps no record of having run, so a second call would add each type to the registry again. A new
// camera behaviour needs an add call in one of the four helpers to be reachable by name.
void registerCameraBehaviours() {
    rt::TypeRegistry& r = rt::TypeRegistry::global();
    registerFollow(r);
    registerShake(r);
    registerParallax(r);
    registerSimpleCameras(r);
}
