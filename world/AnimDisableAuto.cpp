/*
 * Each activation starts the effect over: a timer as long as the clip switches the entity off
 * again, and a new scale and sprite are drawn at random.
 */
#include "world/AnimDisableAuto.h"

#include "runtime/anim/Animator.h"
#include "runtime/core/Entity.h"
#include "runtime/core/Random.h"
#include "runtime/render/SpriteRenderer.h"
#include "world/AnimationHelper.h"

void AnimDisableAuto::awake() { oriSize = entity().localScale(); }

void AnimDisableAuto::onEnable() {
    if (!anim) anim = entity().ref();
    // A Disable still pending from an earlier activation would cut this one short.
    cancelInvoke();
    const rt::Animator* animator = anim ? anim->get<rt::Animator>() : nullptr;
    invoke("Disable", AnimationHelper::getAnimationLength(animator, clipName));
    // Only z comes from oriSize; x and y are drawn separately, so the proportions vary too.
    entity().setLocalScale({random().range(minScale.x, maxScale.x), random().range(minScale.y, maxScale.y), oriSize.z});
    rt::SpriteRenderer* renderer = SpriteRandom ? SpriteRandom->get<rt::SpriteRenderer>() : nullptr;
    if (renderer && !RandomSprite.empty())
        renderer->sprite = RandomSprite[static_cast<size_t>(random().range(0, static_cast<int>(RandomSprite.size())))];
}

void AnimDisableAuto::Disable() { entity().setActive(false); }
