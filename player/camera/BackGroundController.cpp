/*
 * Scrolls each background layer in proportion to how far the target has moved sideways since
 * start.
 */
#include "player/camera/BackGroundController.h"

#include <cmath>

#include "player/camera/ScrollingSpriteRenderer.h"
#include "runtime/core/Entity.h"
#include "runtime/render/Camera.h"

namespace {

void scroll(const rt::EntityRef& layer, float offset) {
    if (auto* r = layer ? layer->get<ScrollingSpriteRenderer>() : nullptr) r->textureOffsetX = offset;
}

}  // namespace

void BackGroundController::start() {
    if (!target)
        if (const rt::Camera* camera = rt::Camera::main(world())) target = &camera->entity();
    if (target) startPosX = target->position().x;
}

void BackGroundController::update() {
    if (!target) return;
    const float dx = target->position().x - startPosX;
    // fmod drops whole picture widths and keeps the sign: 30 units at 0.05 make 1.5, so the offset
    // is 0.5; moving left gives -0.5.
    scroll(Background, std::fmod(dx * speedBG, 1.0f));
    scroll(Midground, std::fmod(dx * speedMG, 1.0f));
    scroll(Forceground, std::fmod(dx * speedFG, 1.0f));
}
