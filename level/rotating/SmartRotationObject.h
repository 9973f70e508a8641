#pragma once
#include <array>
#include <vector>

#include "runtime/audio/AudioClip.h"
#include "runtime/core/Behaviour.h"
#include "runtime/core/Color.h"
#include "runtime/core/EntityRef.h"
#include "runtime/core/FieldCodec.h"
#include "session/ICanTakeDamage.h"

namespace rt {
class LineRenderer;
}

/// A pendulum swinging between −`angle` and +`angle` for ever, from the start or from the first hit,
/// with an optional line (its chain) drawn through `objectLocalWaypoints`.
class SmartRotationObject final : public rt::Behaviour, public ICanTakeDamage {
public:
    enum class StartRotate { AutoRotate, HitToRotate };
    enum class StartDirection { Left, Right };

    // Configured.
    const rt::AudioClip* soundHit = nullptr;
    StartRotate startAction = StartRotate::AutoRotate;
    StartDirection startDirection = StartDirection::Left;
    bool disableColliderWhenWork = false;
    float angle = 45;                             ///< degrees either side of upright
    float speed = 1;                              ///< degrees per second, over the whole swing's span
    float easeAmount = 0;
    bool drawLine = false;
    std::vector<rt::EntityRef> objectLocalWaypoints;  ///< the line's points
    float lineWidth = 0.2f;
    rt::Color lineMat{1, 1, 1, 1};                ///< the line's colour
    float offsetLineZ = -1;

    // Run-time state.
    float from = 0, to = 0;                       ///< degrees of this swing
    float percentBetweenWaypoints = 0;
    bool isWorking = false;
    rt::LineRenderer* lineRen = nullptr;

    /// A hit sounds; the first one starts the swing away from the instigator.
    void TakeDamage(int damage, rt::Vec2 force, rt::Entity* instigator, rt::Vec3 hitPoint) override;

    void start() override;
    void update() override;

private:
    void startSwing(StartDirection direction);
    void swing();
    void updateLine() const;
    float eased(float p) const;
};

template <> struct rt::EnumNames<SmartRotationObject::StartRotate> {
    static constexpr std::array names{"AutoRotate", "HitToRotate"};
};
template <> struct rt::EnumNames<SmartRotationObject::StartDirection> {
    static constexpr std::array names{"Left", "Right"};
};
