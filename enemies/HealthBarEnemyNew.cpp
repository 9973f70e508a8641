/*
 * Shows, times and hides an enemy's health bar. awake stores the sprites' own colours and makes
 * them transparent; UpdateValue brings those colours back, scales the bar and schedules HideBar,
 * which fades to transparent again. Meanwhile lateUpdate keeps the bar at its offset from the
 * target given to Init.
 */
#include "enemies/HealthBarEnemyNew.h"

#include <algorithm>

#include "runtime/core/Entity.h"
#include "runtime/core/World.h"
#include "runtime/render/SpriteRenderer.h"
#include "world/MMFade.h"

void HealthBarEnemyNew::awake() {
    if (healthBar) healthBar->setLocalScale({1, healthBar->localScale().y, 0});
    if (rt::SpriteRenderer* s = background()) {
        // Stored before the alpha is cleared, as this is the colour UpdateValue restores.
        oriBGImage = s->color;
        s->color = oriBGImage.withAlpha(0);
    }
    if (rt::SpriteRenderer* s = bar()) {
        oriBarImage = s->color;
        s->color = oriBarImage.withAlpha(0);
    }
}

void HealthBarEnemyNew::Init(rt::Entity* followed, rt::Vec3 offsetFromTarget) {
    target = followed;
    offset = offsetFromTarget;
}

// After the enemies have moved, so the bar never trails its enemy by a frame.
void HealthBarEnemyNew::lateUpdate() {
    if (rt::Entity* t = target.get()) entity().setPosition(t->position() + offset);
}

void HealthBarEnemyNew::UpdateValue(float fraction) {
    // Drops a fade under way and a pending HideBar, so the showing time starts afresh: with
    // changes at 0 and 0.8 s and a showTime of 1, the bar hides at 1.8 s, not at 1.
    stopAllRoutines();
    cancelInvoke();
    if (rt::SpriteRenderer* s = background()) s->color = oriBGImage;
    if (rt::SpriteRenderer* s = bar()) s->color = oriBarImage;
    // A killing blow may leave a negative fraction, which would mirror the bar.
    fraction = std::max(fraction, 0.0f);
    if (healthBar) healthBar->setLocalScale({fraction, healthBar->localScale().y, 0});
    if (fraction > 0) invoke("HideBar", showTime);
    else world().destroy(entity());
}

void HealthBarEnemyNew::HideBar() {
    startRoutine(MMFade::FadeSpriteRenderer(background(), hideSpeed, oriBGImage.withAlpha(0)));
    startRoutine(MMFade::FadeSpriteRenderer(bar(), hideSpeed, oriBarImage.withAlpha(0)));
}

rt::SpriteRenderer* HealthBarEnemyNew::background() const {
    return backgroundImage ? backgroundImage->get<rt::SpriteRenderer>() : nullptr;
}

rt::SpriteRenderer* HealthBarEnemyNew::bar() const { return barImage ? barImage->get<rt::SpriteRenderer>() : nullptr; }
