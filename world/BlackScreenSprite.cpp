/*
 * Darkens and clears the view by running an MMFade routine on a sprite renderer, one fade at a
 * time. start publishes the instance and records oriColor, from which Show and Hide take their
 * goal colour, so it has to run before either of them.
 */
#include "world/BlackScreenSprite.h"

#include "runtime/core/Entity.h"
#include "runtime/render/SpriteRenderer.h"
#include "world/MMFade.h"

BlackScreenSprite* BlackScreenSprite::instance = nullptr;

void BlackScreenSprite::start() {
    instance = this;
    rt::SpriteRenderer* cover = renderer();
    if (!cover) return;
    oriColor = cover->color.withAlpha(0);
    cover->color = oriColor;
}

void BlackScreenSprite::onDestroy() {
    // If a newer screen has already taken over instance, the old one must not clear it as it goes.
    if (instance == this) instance = nullptr;
}

void BlackScreenSprite::Show(float timer) {
    if (rt::SpriteRenderer* cover = renderer()) cover->color = rt::Color::black();
    fadeTo(timer, oriColor.withAlpha(1));
}

void BlackScreenSprite::Show(float timer, rt::Color _color) {
    if (rt::SpriteRenderer* cover = renderer()) cover->color = _color.withAlpha(0);
    fadeTo(timer, oriColor.withAlpha(1));
}

// Sets no starting colour, unlike both Shows, so it takes over whatever colour the renderer has at
// that moment.
void BlackScreenSprite::Hide(float timer) { fadeTo(timer, oriColor.withAlpha(0)); }

rt::SpriteRenderer* BlackScreenSprite::renderer() const {
    const rt::Entity* holder = spriteRenderer ? spriteRenderer.get() : &entity();
    return holder->get<rt::SpriteRenderer>();
}

void BlackScreenSprite::fadeTo(float timer, rt::Color goal) {
    stopRoutine(fade_);  // a new fade replaces the one under way rather than fighting it
    fade_ = startRoutine(MMFade::FadeSpriteRenderer(renderer(), timer, goal));
}
