#pragma once
#include <vector>

#include "runtime/core/Behaviour.h"
#include "runtime/core/Color.h"
#include "runtime/core/Vector.h"

namespace rt {

class World;
struct ScreenShake;

/// An orthographic camera looking down -z at its entity's x, y. Screen points are pixels from the
/// bottom-left corner of the screen (y up), viewport points 0..1 the same way; z carries the
/// distance from the camera and comes back unchanged.
class Camera : public Behaviour {
public:
    float orthographicSize = 5;  ///< half the view height in world units
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1};

    /// The camera of the entity tagged "MainCamera", else the first enabled camera; null if none.
    static Camera* main();
    /// The same among the cameras of one world.
    static Camera* main(const World& world);

    /// Half the view width in world units, for the current screen shape.
    float halfWidth() const;
    float aspect() const;

    Vec3 worldToViewportPoint(Vec3 world) const;
    Vec3 viewportToWorldPoint(Vec3 viewport) const;
    Vec3 worldToScreenPoint(Vec3 world) const;
    Vec3 screenToWorldPoint(Vec3 screen) const;

    /// Full-screen shakes drawn over this camera's picture; each stays owned by its caller, who
    /// removes it before it goes away.
    void addShake(const ScreenShake& shake);
    void removeShake(const ScreenShake& shake);
    const std::vector<const ScreenShake*>& shakes() const { return shakes_; }

    void onEnable() override;
    void onDisable() override;

private:
    std::vector<const ScreenShake*> shakes_;
};

}  // namespace rt
