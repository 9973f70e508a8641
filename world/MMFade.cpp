/*
 * Builds the public fades on one coroutine template, which blends an alpha from its starting value
 * to the goal and writes it once per frame. Each kind of target differs only in the two small
 * functions that read and write its alpha. The coroutine holds a raw pointer to the target, so it
 * checks the owning entity after each wait.
 */
#include "world/MMFade.h"

#include <algorithm>

#include "runtime/core/Entity.h"
#include "runtime/core/Time.h"
#include "runtime/render/LineRenderer.h"
#include "runtime/render/SpriteRenderer.h"
#include "runtime/render/TileMapRenderer.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Text.h"

namespace {

float smoothstep(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // Flat at both ends: 0.25 gives about 0.16, 0.5 gives 0.5 and 0.75 gives about 0.84.
    return t * t * (3 - 2 * t);
}

/// Moves the alpha that `alphaOf` reads from its value now to `goalAlpha`; `apply` writes each step.
template <class Target, class AlphaOf, class Apply>
rt::Routine fade(Target* target, float duration, float goalAlpha, AlphaOf alphaOf, Apply apply) {
    if (!target) co_return;
    const rt::EntityRef owner = target->entity().ref();
    const rt::Time& clock = target->time();
    // Read once, so each step blends from the same start and not from the value just written.
    const float startAlpha = alphaOf(*target);
    for (float t = 0; t < 1;) {
        const float w = smoothstep(t);
        apply(*target, startAlpha * (1 - w) + goalAlpha * w);
        // A duration of zero or less completes the progress in one step: the starting alpha shows
        // for one frame, then the goal is applied.
        t += duration > 0 ? clock.deltaTime / duration : 1;
        co_await rt::nextFrame();
        // Must come right after the wait and before the target is used again, as its entity may
        // have gone in between.
        if (!owner) co_return;
    }
    // The loop leaves before drawing a weight of 1, so this write makes the end value exact.
    apply(*target, goalAlpha);
}

/// A colour fade of any target with a `color` member.
template <class Target>
rt::Routine fadeColor(Target* target, float duration, rt::Color goal) {
    return fade(target, duration, goal.a, [](const Target& t) { return t.color.a; },
                [goal](Target& t, float alpha) { t.color = goal.withAlpha(alpha); });
}

/// The tint of the renderer kinds that have one; null for others.
rt::Color* tintOf(rt::Drawable& renderer) {
    if (auto* sprite = dynamic_cast<rt::SpriteRenderer*>(&renderer)) return &sprite->color;
    if (auto* tiles = dynamic_cast<rt::TileMapRenderer*>(&renderer)) return &tiles->color;
    if (auto* line = dynamic_cast<rt::LineRenderer*>(&renderer)) return &line->color;
    return nullptr;
}

}  // namespace

rt::Routine MMFade::FadeImage(rt::Image* target, float duration, rt::Color color) { return fadeColor(target, duration, color); }

rt::Routine MMFade::FadeText(rt::Text* target, float duration, rt::Color color) { return fadeColor(target, duration, color); }

rt::Routine MMFade::FadeSprite(rt::Drawable* target, float duration, rt::Color color) {
    // A renderer without a tint is treated as a missing target; the functions below dereference
    // tintOf unchecked and rely on this.
    if (target && !tintOf(*target)) target = nullptr;
    return fade(target, duration, color.a, [](rt::Drawable& d) { return tintOf(d)->a; },
                [color](rt::Drawable& d, float alpha) { *tintOf(d) = color.withAlpha(alpha); });
}

rt::Routine MMFade::FadeCanvasGroup(rt::CanvasGroup* target, float duration, float targetAlpha) {
    return fade(target, duration, targetAlpha, [](const rt::CanvasGroup& g) { return g.alpha; },
                [](rt::CanvasGroup& g, float alpha) { g.alpha = alpha; });
}

rt::Routine MMFade::FadeSpriteRenderer(rt::SpriteRenderer* target, float duration, rt::Color color) {
    return fadeColor(target, duration, color);
}

rt::Routine MMFade::FadeTileMapRenderer(rt::TileMapRenderer* target, float duration, rt::Color color) {
    return fadeColor(target, duration, color);
}
