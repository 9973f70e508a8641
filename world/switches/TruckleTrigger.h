#pragma once
#include <array>

#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"
#include "runtime/core/FieldCodec.h"
#include "runtime/core/Layers.h"
#include "runtime/core/Vector.h"

class TruckleController;

/// Watches the space above one platform of a pulley and tells the pulley when someone comes to
/// stand there (the grounded character above it, or a falling object) and when they leave.
class TruckleTrigger final : public rt::Behaviour {
public:
    enum class TRUCKLEPOS { LEFT, RIGHT };

    rt::LayerMask detectLayer;
    TRUCKLEPOS pos = TRUCKLEPOS::LEFT;
    rt::EntityRef truckleController;     ///< the entity of its TruckleController
    rt::Vec2 checkSize{1, 0.5f};         ///< the watched box, units
    rt::Vec2 offset;                     ///< from this entity to the box's centre

    // Run-time state.
    bool detected = false;

    void start() override;
    void update() override;

private:
    /// Whether someone stands in the box now; `object` tells whether it is a falling object.
    bool occupied(bool& object) const;
    TruckleController* controller() const;
};

template <> struct rt::EnumNames<TruckleTrigger::TRUCKLEPOS> {
    static constexpr std::array names{"LEFT", "RIGHT"};
};
