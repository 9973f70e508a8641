/*
 * Fades the alpha of a canvas group, while the image below it supplies the colour. Show and Hide
 * meet in fadeFrom, which sets the starting alpha and swaps the running fade for a new one. start
 * fills in unset references and makes the overlay invisible.
 */
#include "world/BlackScreenUI.h"

#include "runtime/core/Entity.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/Image.h"
#include "world/MMFade.h"

BlackScreenUI* BlackScreenUI::instance = nullptr;

void BlackScreenUI::start() {
    instance = this;
    if (!canvas) canvas = entity().ref();
    if (!image) {
        if (rt::Image* found = entity().getInChildren<rt::Image>(true)) image = found->entity().ref();
    }
    if (rt::CanvasGroup* g = group()) g->alpha = 0;
}

void BlackScreenUI::onDestroy() {
    if (instance == this) instance = nullptr;
}

void BlackScreenUI::Show(float timer) { Show(timer, rt::Color::black()); }

void BlackScreenUI::Show(float timer, rt::Color _color) {
    if (rt::Image* i = cover()) i->color = _color;
    fadeFrom(0, 1, timer);
}

// The image keeps the colour of the last Show, so the overlay clears from that colour.
void BlackScreenUI::Hide(float timer) { fadeFrom(1, 0, timer); }

rt::CanvasGroup* BlackScreenUI::group() const { return canvas ? canvas->get<rt::CanvasGroup>() : nullptr; }

rt::Image* BlackScreenUI::cover() const { return image ? image->get<rt::Image>() : nullptr; }

void BlackScreenUI::fadeFrom(float fromAlpha, float toAlpha, float timer) {
    rt::CanvasGroup* g = group();
    // The alpha jumps to its starting value even in mid-fade: a Hide that interrupts a Show at 0.4
    // begins at 1.
    if (g) g->alpha = fromAlpha;
    stopRoutine(fade_);  // a new fade replaces the one under way rather than fighting it
    fade_ = startRoutine(MMFade::FadeCanvasGroup(g, timer, toAlpha));
}
