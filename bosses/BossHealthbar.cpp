/*
 * Shows a boss's remaining health as a scaled fill, hidden and shown through a canvas group's
 * alpha. awake publishes the bar through Instance; Init must come before UpdateHealth, which
 * measures against maxHealth.
 */
#include "bosses/BossHealthbar.h"

#include "runtime/core/Entity.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/Image.h"

BossHealthbar* BossHealthbar::Instance = nullptr;

void BossHealthbar::awake() {
    Instance = this;
    setAlpha(0);
}

void BossHealthbar::onDestroy() {
    if (Instance == this) Instance = nullptr;
}

void BossHealthbar::Init(rt::Sprite icon, float _maxHealth) {
    if (rt::Entity* e = bossIcon.get())
        if (auto* image = e->get<rt::Image>()) image->sprite = icon;
    maxHealth = _maxHealth;
    UpdateHealth(_maxHealth);
    setAlpha(1);
}

void BossHealthbar::UpdateHealth(float current) {
    const float share = maxHealth > 0 ? current / maxHealth : 0;
    // Held at zero so damage past the last point cannot flip the fill; 25 of 100 scales it to
    // 0.25.
    if (rt::Entity* fill = forceGroundSprite.get()) fill->setLocalScale(rt::Vec3{share > 0 ? share : 0, 1, 1});
    setAlpha(share > 0 ? 1 : 0);
}

void BossHealthbar::setAlpha(float alpha) {
    rt::Entity* group = canvasG ? canvasG.get() : &entity();
    if (auto* g = group ? group->get<rt::CanvasGroup>() : nullptr) g->alpha = alpha;
}
