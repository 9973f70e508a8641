#pragma once
#include "runtime/audio/AudioClip.h"
#include "runtime/core/Color.h"
#include "runtime/core/Layers.h"
#include "runtime/core/Vector.h"
#include "runtime/data/TemplateRef.h"
#include "runtime/render/Drawable.h"
#include "runtime/render/Sprite.h"

/// A body of water: the trigger box of its entity (on the "Water" layer, which swimming enemies
/// look for) drawn as a tinted body under a strip of waves that slides along its top. The character
/// wades through it; whatever of `splashLayer` goes in or out splashes.
class WaterZone final : public rt::Drawable {
public:
    // Configured.
    rt::Sprite surface;                      ///< one wave, repeated along the top
    rt::Color bodyColor{0.23f, 0.62f, 0.91f, 0.6f};  ///< the water under the waves
    float waveSpeed = 0.6f;                  ///< units/s the waves slide right
    const rt::AudioClip* splashSound = nullptr;
    rt::TemplateRef splashFX;                ///< pooled, shown on the surface
    rt::LayerMask splashLayer;               ///< what splashes going in and out

    // Run-time state.
    rt::Vec2 size;                           ///< of the box, units
    float waveShift = 0;                     ///< units the waves have slid, within one wave
    float lastSplash = -1e9f;                ///< game time of the last splash

    void awake() override;
    void update() override;
    void draw(rt::RenderContext& context) const override;
    void onTriggerEnter(rt::Collider& other) override;
    void onTriggerExit(rt::Collider& other) override;

    /// World height of the surface.
    float top() const;

private:
    void splash(const rt::Collider& other);
    void drawWaves(rt::RenderContext& context, rt::Vec2 lo, rt::Vec2 hi) const;
    rt::Vec2 centre_;                        ///< of the box, in the entity's local units
};
