/*
 * Cycles sprites on a renderer: start settles which entity to draw on and schedules ChangeSprite
 * by name, which shows the sprite at currentPos and steps the index, wrapping at the end.
 */
#include "world/SimpleAnimation.h"

#include "runtime/core/Entity.h"
#include "runtime/core/Random.h"
#include "runtime/render/SpriteRenderer.h"

namespace {
constexpr float kMaxStartDelay = 0.1f;  // seconds; spreads identical decorations out of step
}

void SimpleAnimation::start() {
    if (!ownerSpriteRenderer) ownerSpriteRenderer = entity().ref();
    invokeRepeating("ChangeSprite", random().range(0.0f, kMaxStartDelay), ratePerSprite);
}

void SimpleAnimation::ChangeSprite() {
    rt::SpriteRenderer* renderer = ownerSpriteRenderer ? ownerSpriteRenderer->get<rt::SpriteRenderer>() : nullptr;
    if (!renderer || spriters.empty()) return;
    // The index is a public field and may not fit the list: with 3 sprites, 5 becomes 0.
    if (currentPos < 0 || currentPos >= static_cast<int>(spriters.size())) currentPos = 0;
    renderer->sprite = spriters[static_cast<size_t>(currentPos)];
    currentPos = (currentPos + 1) % static_cast<int>(spriters.size());
}
