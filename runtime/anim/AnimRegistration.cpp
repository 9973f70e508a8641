/*
 * Makes Animator known to the global type registry under its name with its five settings, leaving
 * playback state and parameter values out and registering no operations.
 */
#include "runtime/anim/AnimRegistration.h"

#include "runtime/anim/Animator.h"
#include "runtime/anim/AnimatorController.h"
#include "runtime/anim/AnimatorOverride.h"
#include "runtime/core/TypeRegistry.h"

namespace rt {

void registerAnimBehaviours() {
    TypeRegistry::global()
        .add<Animator>("Animator")
        .field("controller", &Animator::controller)
        .field("overrides", &Animator::overrides)
        .field("speed", &Animator::speed)
        .field("useUnscaledTime", &Animator::useUnscaledTime)
        .field("restartOnEnable", &Animator::restartOnEnable);
}

}  // namespace rt
