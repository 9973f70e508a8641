/*
 * Keeps the level camera on the character sideways, with a look-ahead, zoom and level limits.
 * update measures how long the player has been idle, and lateUpdate then moves the camera through
 * DoFollowPlayer, which either follows normally or glides back to the character. Both paths first
 * move the focus area with the character's box, then clamp the x and place the camera. The zoom
 * calls only record a wish, which updateZoom carries out during normal following.
 */
#include "player/camera/CameraFollow.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "player/Controller2D.h"
#include "player/LevelPlaying.h"
#include "player/Player.h"
#include "player/SmoothDamp.h"
#include "player/camera/TargetBounds.h"
#include "runtime/core/Entity.h"
#include "runtime/core/Log.h"
#include "runtime/core/World.h"
#include "runtime/input/Input.h"
#include "runtime/physics/BoxCollider2D.h"
#include "runtime/render/Camera.h"

namespace {

constexpr float kDepth = -10;              // the camera's z, in front of everything drawn
constexpr float kLookAheadEasing = 0.25f;  // share of the way to the full look-ahead per frame
constexpr float kZoomOutFactor = 3;        // zooming back out is this much faster than zooming in
constexpr float kRecentreRate = 5;         // share of the way per second while re-centring
constexpr float kRecentredWithin = 0.05f;  // units

// Zero counts as positive, so callers rule it out first.
float sign(float v) { return v < 0 ? -1.0f : 1.0f; }

std::string describe(rt::Vec2 size) {
    char text[48];
    std::snprintf(text, sizeof text, "%g x %g", size.x, size.y);
    return text;
}

// Any key, pad button or pointer held: the player is not idle.
bool anyControlHeld(const rt::Input& input) {
    for (int k = 0; k < SDL_NUM_SCANCODES; ++k)
        if (input.getKey(static_cast<SDL_Scancode>(k))) return true;
    for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b)
        if (input.getButton(static_cast<SDL_GameControllerButton>(b))) return true;
    for (int p = 0; p < rt::Input::kMaxPointers; ++p)
        if (input.pointerHeld(p)) return true;
    return false;
}

}  // namespace

CameraFollow* CameraFollow::Instance = nullptr;

void CameraFollow::awake() { Instance = this; }

void CameraFollow::start() {
    camera = entity().get<rt::Camera>();
    if (!camera) {
        rt::Log::error("CameraFollow on \"" + entity().name() + "\": its entity has no Camera");
        return;
    }
    maxSize = camera->orthographicSize;
    // A percentage of the starting size: a size of 5 at 80 percent gives 4.
    minSize = maxSize * minPercent / 100;
    originalSize = maxSize;
    // clampToLimits reads these copies, so changing limitLeft or limitRight later does not move
    // the bounds.
    _min = {limitLeft, limitBottom};
    _max = {limitRight, 100};
    target();  // makes the focus area around the character
    isFollowing = true;
}

void CameraFollow::update() {
    // The idle time stands still while paused or out of play, and does not start again from zero
    // afterwards.
    if (pauseCamera || !levelPlaying()) return;
    timeCounting += time().deltaTime;
    const rt::Input* input = world().system<rt::Input>();
    const Player* player = target();
    if ((input && anyControlHeld(*input)) || (player && player->input != rt::Vec2{})) timeCounting = 0;
}

void CameraFollow::lateUpdate() {
    if (!manualControl) DoFollowPlayer();
}

void CameraFollow::onDestroy() {
    // Another camera may have taken over Instance in its awake; only the current holder clears it.
    if (Instance == this) Instance = nullptr;
}

float CameraFollow::CameraHalfWidth() const { return camera ? camera->halfWidth() : 0; }

// Called from lateUpdate unless manualControl is set, in which case the camera follows only when
// this is called directly. That is why it tests enabled() itself.
void CameraFollow::DoFollowPlayer() {
    // Disabled, the camera is moved by someone else (an enemy wave's glide).
    if (!enabled() || !isFollowing || pauseCamera || !camera) return;
    Player* player = target();
    const rt::Collider* collider = player ? targetCollider(*player) : nullptr;
    if (!collider) return;
    const float dt = time().deltaTime;
    if (isMovingCameraToPlayer) recentre(*collider, dt);
    else followNormally(*player, *collider, dt);
}

void CameraFollow::MoveCameraToPlayerPos() { isMovingCameraToPlayer = true; }

void CameraFollow::ZoomIn(float size) {
    ZoomSize = size;
    isZooming = true;
}

void CameraFollow::ZoomOut() { isZooming = false; }

// Keeps the found character between calls. When it is gone, the next one found gets a fresh focus
// area, so the old position does not drag the view.
Player* CameraFollow::target() {
    if (rt::Entity* e = target_.get())
        if (Player* p = e->get<Player>()) return p;
    Player* player = world().findObjectOfType<Player>();
    if (!player) return nullptr;
    target_ = &player->entity();
    if (const rt::Collider* c = targetCollider(*player)) makeFocusArea(currentBounds(*c));
    return player;
}

void CameraFollow::makeFocusArea(const rt::Bounds2D& targetBounds) {
    const rt::Vec2 box = targetBounds.max - targetBounds.min;
    if (focusAreaSize.x < box.x || focusAreaSize.y < box.y)
        rt::Log::warning("CameraFollow on \"" + entity().name() + "\": focusAreaSize " + describe(focusAreaSize) +
                         " is smaller than the character's box " + describe(box) + "; the focus area is made as large as the box");
    focusArea = FocusArea(targetBounds, focusAreaSize);
}

// Prefers the box the controller moves by; the fallback may be null, and then the camera stays
// where it is.
const rt::Collider* CameraFollow::targetCollider(const Player& player) const {
    if (player.controller && player.controller->boxcollider) return player.controller->boxcollider;
    return player.entity().get<rt::Collider>();
}

// The order matters: the look-ahead reads the velocity the focus area has just worked out, and the
// zoom precedes the clamp, which depends on the view's half width.
void CameraFollow::followNormally(const Player& player, const rt::Collider& collider, float dt) {
    focusArea.Update(currentBounds(collider));
    updateLookAhead(player);
    updateZoom(dt);
    currentLookAheadX = smoothDamp(currentLookAheadX, targetLookAheadX, smoothLookVelocityX, lookSmoothTimeX, dt);
    placeAt(clampToLimits(focusArea.centre.x + currentLookAheadX));
}

// The look-ahead and the zoom are left as they are during the glide. Each frame covers a share of
// what remains, 0.1 of it at 0.02 s, so the goal is only approached and a small distance has to
// count as arrival.
void CameraFollow::recentre(const rt::Collider& collider, float dt) {
    focusArea.Update(currentBounds(collider));
    // The goal is clamped too: a goal past a limit would never be reached, and the view would
    // show beyond the limit on the way.
    const float goal = clampToLimits(focusArea.centre.x + currentLookAheadX);
    const float x = entity().position().x;
    placeAt(x + (goal - x) * std::clamp(kRecentreRate * dt, 0.0f, 1.0f));
    if (std::fabs(goal - entity().position().x) < kRecentredWithin) isMovingCameraToPlayer = false;
}

// Full look-ahead is aimed for only while the area moves the way the player steers. Otherwise the
// target is a quarter of the way from the current offset to the full one: from 0 towards 4 it is
// 1. With the area at rest and the offset on the side away from the facing, the target is kept.
void CameraFollow::updateLookAhead(const Player& player) {
    const auto eased = [this] { return currentLookAheadX + (lookAheadDirX * lookAheadDstX - currentLookAheadX) * kLookAheadEasing; };
    if (focusArea.velocity.x != 0) {
        lookAheadDirX = sign(focusArea.velocity.x);
        const float inputX = player.controller ? player.controller->playerInput.x : 0;
        if (inputX != 0 && sign(inputX) == lookAheadDirX) {
            lookAheadStopped = false;
            targetLookAheadX = lookAheadDirX * lookAheadDstX;
        } else {
            targetLookAheadX = eased();
        }
        return;
    }
    const bool looksWhereFacing = player.isFacingRight ? currentLookAheadX >= 0 : currentLookAheadX < 0;
    if (looksWhereFacing) targetLookAheadX = eased();
}

// A requested zoom wins over the idle one, and without either the view returns to its starting
// size. At speed 1 and 0.02 s that return covers 0.06 of the gap per frame, the idle zoom 0.02.
void CameraFollow::updateZoom(float dt) {
    float goal = maxSize, rate = speed * dt * kZoomOutFactor;
    if (isZooming) {
        goal = ZoomSize;
        rate = zoomSpeed * dt;
    } else if (allowAutoZoomIn && timeCounting >= timeDelay) {
        goal = minSize;
        rate = speed * dt;
    }
    camera->orthographicSize += (goal - camera->orthographicSize) * std::clamp(rate, 0.0f, 1.0f);
}

float CameraFollow::clampToLimits(float x) const {
    const float halfWidth = CameraHalfWidth();
    // With limits 0 and 50 and a half width of 8, x stays within 8 to 42. In a level narrower than
    // the view the left limit wins, because it is applied last.
    return std::max(std::min(x, _max.x - halfWidth), _min.x + halfWidth);
}

// Only x follows the character; the height is carried over unchanged.
void CameraFollow::placeAt(float x) { entity().setPosition(rt::Vec3{x, entity().position().y, kDepth}); }
