#pragma once
#include "runtime/core/Behaviour.h"
#include "runtime/core/Color.h"
#include "runtime/core/EntityRef.h"
#include "runtime/core/Vector.h"

namespace rt {
class SpriteRenderer;
}

/// The small bar floating over an enemy: hidden until its value changes, then shown for
/// `showTime` seconds and faded out over `hideSpeed`. At zero it goes for good.
class HealthBarEnemyNew final : public rt::Behaviour {
public:
    // Configured.
    rt::EntityRef healthBar;        ///< scaled along x to show the fraction
    float showTime = 1;             ///< seconds shown after a change
    float hideSpeed = 0.5f;         ///< seconds of the fade-out
    rt::EntityRef backgroundImage;  ///< entity with the background sprite
    rt::EntityRef barImage;         ///< entity with the bar sprite

    // Run-time state.
    rt::Color oriBGImage;
    rt::Color oriBarImage;
    rt::EntityRef target;           ///< followed
    rt::Vec3 offset;

    /// Follows `target` at `offset` from now on.
    void Init(rt::Entity* followed, rt::Vec3 offsetFromTarget);
    /// Shows `fraction` (0..1) of the bar; 0 or less destroys it.
    void UpdateValue(float fraction);
    void HideBar();

    void awake() override;
    void lateUpdate() override;

private:
    rt::SpriteRenderer* background() const;
    rt::SpriteRenderer* bar() const;
};
