#pragma once
#include "runtime/audio/AudioClip.h"
#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"
#include "runtime/core/Vector.h"

class CameraFollow;
class Player;

/// A trigger that, the first time the character enters it, pans the camera to show something (a
/// boss arena), pans back, moves the view limits, walks the character to a point, opens a gate
/// and changes the music, with the character frozen meanwhile. Once per level.
class CameraLookPoint final : public rt::Behaviour {
public:
    using Clip = const rt::AudioClip*;

    bool lookTarget = true;
    bool setCameraLimitMin = true;   ///< the left limit moves to limitMinPos
    bool setCameraLimitMax = true;   ///< the right limit moves to limitMaxPos
    bool movePlayerToPoint = true;
    bool activeGate = true;
    bool changeGameMusic = true;
    Clip soundShowUp = nullptr;
    rt::Vec3 mainCameraStartPoint;   ///< where the camera was when the pan began
    bool moveCameraToTarget = true;
    float cameraMoveToSpeed = 1;     ///< share of the pan per second
    float cameraMoveBackSpeed = 2;   ///< share of the pan back per second
    rt::EntityRef targetCameraLook;
    rt::EntityRef limitMinPos;
    rt::EntityRef limitMaxPos;
    float movePlayerSpeed = 1.5f;    ///< share of the walk per second
    rt::EntityRef movePlayerToPointPos;
    float delayGate = 1;             ///< seconds after the gate opens
    rt::EntityRef theGate;
    Clip newMusic = nullptr;
    rt::EntityRef mainCamera;        ///< the entity of the level's CameraFollow; that one when unset
    bool isWorked = false;           ///< the show ran already

    void onTriggerEnter(rt::Collider& other) override;

private:
    rt::Routine show(rt::EntityRef character, rt::EntityRef cameraEntity);
    /// Moves `moved` from `from` to `to` as p grows by `rate` per second; returns at p = 1.
    rt::Routine glide(rt::EntityRef moved, rt::Vec3 from, rt::Vec3 to, float rate);
    void setLimits(CameraFollow& follow) const;
    void holdScene(Player* player, bool hold);
};
