#pragma once
#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"
#include "runtime/core/Vector.h"

class Controller2D;

/// A pulley: two platforms on one rope. Weight on one side lowers it and raises the other until the
/// rising one reaches its limit; left alone, they drift back level. Their heights always sum the same.
class TruckleController final : public rt::Behaviour {
public:
    // Configured.
    rt::EntityRef firstPlatform, secondPlatform;       ///< left and right
    rt::EntityRef limitLeftPoint, limitRightPoint;     ///< the highest the first and the second may rise
    float speedHasPlayer = 2;                          ///< units per second with someone on it
    float speedNoPlayer = 1;                           ///< drifting back

    // Run-time state.
    rt::Vec3 originalLeftPoint, originalRightPoint;    ///< the platforms' starting positions
    bool isPlayerStand = false;
    bool isPlayerStandOnRight = false;
    bool isLimited = false;                            ///< resting
    bool isObjectStandingOn = false;

    /// Someone (the character, or a falling object when `isObjectStand`) stands on the right or the left.
    void PlayerStandOn(bool isRight, bool isObjectStand);
    /// Nobody stands on it any more.
    void PlayerLeave();

    void start() override;
    void update() override;

private:
    void pull(float dt);
    void driftBack(float dt);
    /// Raises the first platform by `d` and lowers the second by as much.
    void shift(float d) const;
    void carry(rt::Entity& platform, float dy, Controller2D* rider) const;

    bool broken_ = false;                              // a platform is missing: it does nothing
};
