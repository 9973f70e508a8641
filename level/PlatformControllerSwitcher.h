#pragma once
#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"
#include "session/ICanTakeDamage.h"

namespace rt {
class AudioClip;
}
class PlatformControllerNEW;

/// A switch to shoot: every hit starts or stops one platform, which waits for it from the start.
class PlatformControllerSwitcher final : public rt::Behaviour, public ICanTakeDamage {
public:
    const rt::AudioClip* sound = nullptr;  ///< played at each toggle
    rt::EntityRef targetControl;           ///< the platform (its PlatformControllerNEW) it drives
    bool isStop = true;                    ///< the platform stands
    rt::EntityRef anim;                    ///< its animator ("open" while the platform moves); its own when not set

    void awake() override;
    /// Any hit toggles the platform, whatever the damage.
    void TakeDamage(int damage, rt::Vec2 force, rt::Entity* instigator, rt::Vec3 hitPoint) override;

private:
    PlatformControllerNEW* platform() const;
    void showState();
};
