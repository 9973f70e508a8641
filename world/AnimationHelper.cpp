/*
 * Reads clip lengths and play times from an animator and answers 0 for a null one, so
 * AnimDisableAuto can pass its pointer unchecked.
 */
#include "world/AnimationHelper.h"

#include "runtime/anim/Animator.h"

float AnimationHelper::getAnimationLength(const rt::Animator* animator, std::string_view animName) {
    return animator ? animator->clipLength(animName) : 0;
}

float AnimationHelper::getCurrentStateTime(const rt::Animator* animator, int layer) {
    return animator && layer == 0 ? animator->currentStateTime() : 0;
}
