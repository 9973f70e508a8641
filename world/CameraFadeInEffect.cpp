/*
 * Covers the screen with a colour that update blends towards clear and render draws, colorLerp
 * being what they share. The effect is registered as a render pass only while enabled, and
 * destroys its entity once the time is over.
 */
#include "world/CameraFadeInEffect.h"

#include <algorithm>

#include "runtime/core/World.h"
#include "runtime/render/RenderContext.h"
#include "runtime/render/Renderer.h"

void CameraFadeInEffect::start() {
    currentTime = 0;
    colorLerp = color;
}

void CameraFadeInEffect::update() {
    // The field time hides the inherited time(), hence the qualified call.
    currentTime += Behaviour::time().deltaTime;
    // A time of 0 counts as finished, which also avoids the division; with time 2, half a second
    // gives t = 0.25.
    const float t = time > 0 ? std::clamp(currentTime / time, 0.0f, 1.0f) : 1;
    colorLerp = rt::Color::lerp(color, rt::Color::clear(), t);
    if (currentTime > time) world().destroy(entity());
}

void CameraFadeInEffect::onEnable() {
    if (rt::Renderer* renderer = world().system<rt::Renderer>()) renderer->addPass(*this);
}

void CameraFadeInEffect::onDisable() {
    if (rt::Renderer* renderer = world().system<rt::Renderer>()) renderer->removePass(*this);
}

void CameraFadeInEffect::render(rt::World&, rt::RenderContext& context) {
    const rt::Vec2 size = context.output();
    const rt::Texture* texture = whiteTexture.empty() ? nullptr : context.textures().asset(whiteTexture);
    // Without a usable texture the same colour is drawn as a plain rectangle, so the fade works
    // either way.
    if (!texture || !texture->texture) {
        context.pixelRect({0, 0}, size, colorLerp);
        return;
    }
    const rt::RenderContext::Quad screen{{{0, size.y}, {size.x, size.y}, {size.x, 0}, {0, 0}}};
    context.pixelQuad(texture->texture, screen, rt::RenderContext::kFullUv, colorLerp);
}
