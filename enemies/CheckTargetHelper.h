#pragma once
#include <array>

#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"
#include "runtime/core/FieldCodec.h"
#include "runtime/core/Layers.h"
#include "runtime/core/Vector.h"

/// How enemies and turrets look for the character: a fan of lines ahead, a circle or a box.
class CheckTargetHelper final : public rt::Behaviour {
public:
    enum class CheckTargetType { LookAHead, Circle, Box };

    // Configured.
    CheckTargetType checkTargetType = CheckTargetType::LookAHead;
    rt::LayerMask targetLayer;
    rt::EntityRef checkPoint;        ///< where the look starts; this entity when not set
    float detectDistance = 5;        ///< reach of the fan, units
    float width = 5;                 ///< height of the fan at its far end, units
    int numberLineCheck = 5;         ///< the fan has this many lines plus one
    float radius = 3;
    rt::Vec2 circleOffset;
    rt::Vec2 size{5, 2};
    rt::Vec2 boxOffset;
    int dir = 1;                     ///< the last direction asked: 1 right, -1 left

    // Run-time state.
    rt::Vec3 limitUp;                ///< top end of the fan

    /// The entity found looking in `direction` (1 right, -1 left), or null.
    rt::Entity* CheckTarget(int direction);
    /// True when the fan, `customDistance` long, meets anything (the check point must be set).
    bool CheckTargetManual(int direction, float customDistance);

private:
    rt::Entity* lookAhead(float distance, bool stopAtFirst);
    rt::Vec2 origin() const;
};

template <> struct rt::EnumNames<CheckTargetHelper::CheckTargetType> {
    static constexpr std::array names{"LookAHead", "Circle", "Box"};
};
