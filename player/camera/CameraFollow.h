#pragma once
#include "player/IFollowCamera.h"
#include "player/camera/FocusArea.h"
#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"
#include "runtime/core/Vector.h"
#include "session/ISessionCamera.h"

namespace rt {
class Camera;
class Collider;
struct Bounds2D;
}
class Player;

/// The level camera: follows the character sideways through a focus area with a look-ahead in the
/// direction of travel, never shows beyond its limits, keeps the height the level gave it, zooms in
/// slowly while the player is idle and to a fixed size inside zoom zones.
class CameraFollow final : public rt::Behaviour, public ISessionCamera, public IFollowCamera {
public:
    /// The level's camera; set when it is created, cleared when it goes.
    static CameraFollow* Instance;

    // Configured.
    float limitLeft = -6;          ///< world x of the view's left limit
    float limitRight = 1000;       ///< world x of the view's right limit
    float limitBottom = -100;      ///< world y below which the character is lost and its body rests
    float lookAheadDstX = 0;       ///< how far ahead of the character the view looks, units
    float lookSmoothTimeX = 0;     ///< seconds the look-ahead takes to settle
    rt::Vec2 focusAreaSize;        ///< width and height of the focus area, units
    bool allowAutoZoomIn = false;  ///< zoom in while the player is idle
    float timeDelay = 3;           ///< idle seconds before the zoom-in
    float speed = 10;              ///< idle zoom rate, per second
    float minPercent = 80;         ///< idle zoom size, percent of the start size
    float zoomSpeed = 1;           ///< zoom-zone rate, per second

    // Run-time state.
    rt::Vec2 _min{-6, -100};       ///< view limits; the character dies below _min.y
    rt::Vec2 _max{1000, 100};
    bool isFollowing = false;      ///< false suspends following (look points)
    FocusArea focusArea;
    float currentLookAheadX = 0;
    float targetLookAheadX = 0;
    float lookAheadDirX = 0;
    float smoothLookVelocityX = 0;
    bool lookAheadStopped = false;
    float maxSize = 0, minSize = 0, originalSize = 0;
    float timeCounting = 0;        ///< idle seconds
    bool isZooming = false;        ///< inside a zoom zone
    float ZoomSize = 0;            ///< the zone's size
    rt::Camera* camera = nullptr;  ///< the camera on this entity
    bool manualControl = false;    ///< the character calls DoFollowPlayer from its own late step
    bool pauseCamera = false;      ///< freezes following and idle counting
    bool isMovingCameraToPlayer = false;  ///< re-centring after a pause

    /// Half the view width in world units at the current size and screen shape.
    float CameraHalfWidth() const;

    /// One follow step, after the character moved this frame.
    void DoFollowPlayer() override;
    void setManualControl(bool manual) override { manualControl = manual; }
    rt::Vec2 viewMin() const override { return _min; }
    rt::Vec2 viewMax() const override { return _max; }
    /// Slides the view back onto the character over the next frames.
    void MoveCameraToPlayerPos() override;
    void setPauseCamera(bool paused) override { pauseCamera = paused; }
    /// Zooms towards `size` (half the view height, units) at `zoomSpeed`.
    void ZoomIn(float size);
    /// Back to the normal and idle zoom.
    void ZoomOut();

    void awake() override;
    void start() override;
    void update() override;
    void lateUpdate() override;
    void onDestroy() override;

private:
    /// The character, found again when the one followed went away (a picked character replaces
    /// the placed one); its focus area is then made anew.
    Player* target();
    const rt::Collider* targetCollider(const Player& player) const;
    /// The focus area around the character; a configured size smaller than its box is warned of.
    void makeFocusArea(const rt::Bounds2D& targetBounds);
    void followNormally(const Player& player, const rt::Collider& collider, float dt);
    void recentre(const rt::Collider& collider, float dt);
    void updateLookAhead(const Player& player);
    void updateZoom(float dt);
    /// The x that keeps the whole view inside the limits; the left limit wins when it cannot.
    float clampToLimits(float x) const;
    void placeAt(float x);

    rt::EntityRef target_;
};
