#pragma once
#include "runtime/core/Behaviour.h"

namespace rt {

/// Lets an animation controller drive a UI picture: each late step the entity's Image takes the
/// frame its switched-off SpriteRenderer holds, which the entity's Animator paints.
class AnimatedImage : public Behaviour {
public:
    void lateUpdate() override;
};

}  // namespace rt
