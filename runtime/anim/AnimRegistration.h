#pragma once

namespace rt {

/// Registers the animation behaviours (Animator) with their fields.
void registerAnimBehaviours();

}  // namespace rt
