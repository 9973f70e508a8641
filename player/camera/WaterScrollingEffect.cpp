/*
 * Turns game time into a wrapped texture offset for the ScrollingSpriteRenderer on the same
 * entity.
 */
#include "player/camera/WaterScrollingEffect.h"

#include <cmath>

#include "player/camera/ScrollingSpriteRenderer.h"
#include "runtime/core/Entity.h"
#include "runtime/core/Log.h"

void WaterScrollingEffect::awake() {
    water = entity().get<ScrollingSpriteRenderer>();
    if (!water) rt::Log::warning("WaterScrollingEffect on \"" + entity().name() + "\": its entity has no ScrollingSpriteRenderer");
}

void WaterScrollingEffect::update() {
    // Speed 0.3 at 5 seconds gives 1.5, wrapped to 0.5; a negative speed leaves a negative
    // remainder, which the renderer's floor brings into range.
    if (water) water->textureOffsetX = std::fmod(speed * time().time, 1.0f);
}
