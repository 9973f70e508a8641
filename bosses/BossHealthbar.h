#pragma once
#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"
#include "runtime/render/Sprite.h"

/// The boss's bar on the screen, one per scene: hidden until a boss starts, emptied as it is
/// hurt, gone when it reaches nothing.
class BossHealthbar final : public rt::Behaviour {
public:
    static BossHealthbar* Instance;

    // Configured.
    rt::EntityRef bossIcon;           ///< UI image showing the boss's face
    rt::EntityRef forceGroundSprite;  ///< the fill, scaled along x
    rt::EntityRef canvasG;            ///< the bar's canvas group; this entity's when not set

    // Run-time state.
    float maxHealth = 0;

    void Init(rt::Sprite icon, float _maxHealth);
    void UpdateHealth(float current);

    void awake() override;
    void onDestroy() override;

private:
    void setAlpha(float alpha);
};
