#pragma once
#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"
#include "session/ICanTakeDamage.h"

/// A target that turns `target` by a fixed step each time it is hit; hits during a turn are ignored.
class RotateObjController final : public rt::Behaviour, public ICanTakeDamage {
public:
    rt::EntityRef anim;            ///< its animator (bool "open" while turning); its own when not set
    float angleStep = 45;          ///< degrees per hit
    rt::EntityRef target;          ///< what turns; itself when not set
    float speedRotate = 10;        ///< fraction of a step per second

    // Run-time state.
    bool isRotating = false;

    void TakeDamage(int damage, rt::Vec2 force, rt::Entity* instigator, rt::Vec3 hitPoint) override;

private:
    rt::Routine turn();
    void setOpen(bool open);
};
