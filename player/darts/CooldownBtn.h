#pragma once
#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"

/// The shade over a skill button while the scene's dart flies: no other skill can be thrown until
/// it has landed. It shows `shade` then, its radial fill running out as the dart comes in.
class CooldownBtn final : public rt::Behaviour {
public:
    rt::EntityRef shade;   ///< an Image with a radial fill
    float seconds = 0.4f;  ///< how long a throw takes, for the fill (game seconds)

    void lateUpdate() override;

private:
    float since_ = -1;  // game time the dart in flight was thrown, -1 with none
};
