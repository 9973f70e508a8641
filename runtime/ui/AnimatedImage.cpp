/*
 * Copies the SpriteRenderer's current sprite to the Image beside it, doing nothing when the entity
 * lacks either one.
 */
#include "runtime/ui/AnimatedImage.h"

#include "runtime/core/Entity.h"
#include "runtime/render/SpriteRenderer.h"
#include "runtime/ui/Image.h"

namespace rt {

void AnimatedImage::lateUpdate() {
    const auto* frame = entity().get<SpriteRenderer>();
    auto* image = entity().get<Image>();
    if (frame && image) image->sprite = frame->sprite;
}

}  // namespace rt
