/*
 * Flashes a sprite between two tints as a routine that waits between changes.
 */
#include "bosses/HurtBlink.h"

#include "runtime/core/Entity.h"
#include "runtime/render/SpriteRenderer.h"

namespace {

constexpr float kBlinkStep = 0.2f;  // seconds of each flash and of each pause

void tint(const rt::EntityRef& look, rt::Color color) {
    if (rt::SpriteRenderer* sprite = look ? look->get<rt::SpriteRenderer>() : nullptr) sprite->color = color;
}

}  // namespace

// `isBlinking` is written again after the waits, so the caller's flag must outlive the routine.
rt::Routine hurtBlink(rt::EntityRef look, float blinking, rt::Color flash, rt::Color own, bool& isBlinking) {
    isBlinking = true;
    // Rounded down: 1.5 gives 3.75, so 3 flashes over 1.2 s.
    const int times = static_cast<int>(blinking * 0.5f / kBlinkStep);
    for (int i = 0; i < times; ++i) {
        tint(look, flash);
        co_await rt::seconds(kBlinkStep);
        tint(look, own);
        co_await rt::seconds(kBlinkStep);
    }
    tint(look, own);
    isBlinking = false;
}
