#pragma once
#include <array>
#include <vector>

#include "runtime/audio/AudioClip.h"
#include "runtime/core/Behaviour.h"
#include "runtime/core/Color.h"
#include "runtime/core/EntityRef.h"
#include "runtime/core/FieldCodec.h"
#include "runtime/core/Layers.h"
#include "runtime/data/TemplateRef.h"
#include "runtime/physics/RaycastHit.h"

namespace rt {
class LineRenderer;
}

/// A beam that hurts the character it touches, every frame it touches it. `Normal` runs from
/// `startPoint` to `endPoint` and stops at the first solid thing between; `Reflect` leaves
/// `startPoint` along its up axis and bounces off what `reflectLayer` holds (mirrors), up to
/// `numberReflect` segments and `laserLength` units in all. It is drawn by the entity's line
/// renderer through the bounce points, with a contact effect at each.
class LaserObstacle final : public rt::Behaviour {
public:
    enum Type { Normal, Reflect };

    Type type = Normal;
    float laserLength = 30;            ///< units, all segments together
    int numberReflect = 3;             ///< segments at most
    rt::TemplateRef laserContactFX;    ///< shown where the beam meets something
    rt::EntityRef startPoint, endPoint;
    rt::LayerMask reflectLayer;
    int damage = 100;
    const rt::AudioClip* soundKillPlayer = nullptr;
    float lineWidth = 0.2f;            ///< units
    rt::Color lineMat{1, 0.2f, 0.2f, 1};  ///< the beam's colour (the tint of its line's texture)
    int lineCorner = 0;                ///< triangles rounding each bounce of the beam

    // Run-time state.
    rt::LineRenderer* lineRen = nullptr;
    std::vector<rt::EntityRef> contactFXList;  ///< one per segment, at its far end

    void start() override;
    void update() override;

private:
    void traceStraight();
    void traceReflecting();
    /// The beam's k-th point (k ≥ 1) is at `p`, and so is contact effect k−1, shown when `touching`.
    void setLinePoint(int k, rt::Vec2 p, bool touching);
    /// The nearest hit that is not a trigger; triggers (pickups, checkpoints, zones) do not stop light.
    const rt::RaycastHit* firstSolid(int count) const;
    void hurtIfCharacter(const rt::RaycastHit& hit);
    /// Effects past the beam's last segment are not left where they last were.
    void hideEffectsPastTheBeam();

    std::vector<rt::RaycastHit> hits_;
};

template <> struct rt::EnumNames<LaserObstacle::Type> {
    static constexpr std::array names{"Normal", "Reflect"};
};
