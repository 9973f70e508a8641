#pragma once
#include <vector>

#include "runtime/audio/AudioClip.h"
#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"
#include "runtime/core/Layers.h"
#include "runtime/data/TemplateRef.h"
#include "runtime/physics/RaycastHit.h"
#include "runtime/render/Sprite.h"
#include "session/ICanTakeDamage.h"

/// A mine: it blinks, and blows up when hit, when told to, or (with `autoCheckPlayer`) when
/// something of `targetLayer` comes within `checkRadius`; its blast hurts all of `targetLayer`
/// within `radius` by the full `damageFromCenter`, and may freeze them.
class Miner final : public rt::Behaviour, public ICanTakeDamage {
public:
    // Configured.
    bool blowUpOnStart = false;
    rt::EntityRef sprite;                ///< the SpriteRenderer that blinks; this entity's when not set
    bool blinking = true;
    rt::Sprite imageOn, imageOff;
    float delayOn = 0.8f;                ///< seconds dark before it lights
    float delayOff = 0.2f;               ///< seconds lit
    std::vector<rt::TemplateRef> ExplosionFX;  ///< pooled
    const rt::AudioClip* soundDestroy = nullptr;
    bool autoCheckPlayer = false;
    float checkRadius = 2;               ///< units
    bool canMakeDamage = true;
    bool canFreezeEnemy = false;
    int damageFromCenter = 100;
    float radius = 5;                    ///< blast radius, units
    rt::LayerMask targetLayer;
    bool playEarthQuake = true;
    float _eqTime = 0.1f, _eqSpeed = 60, _eqSize = 1;

    // Run-time state.
    bool isImageOn = false;

    void awake() override;
    void onEnable() override;
    void start() override;

    /// Arms the mine with the caller's blast; `blowUpImmediately` explodes it inside the call.
    void Init(bool blowUpImmediately, int damageMax, float damageRadius);
    /// Any hit but its own blast sets it off.
    void TakeDamage(int damage, rt::Vec2 force, rt::Entity* instigator, rt::Vec3 hitPoint) override;
    /// Every 0.1 s while it watches for targets.
    void CheckingTargetInvoke();
    void UpdateImage();

private:
    void explode();
    void preloadEffects();
    void blast();

    bool exploded_ = false;              // a chain of mines hurts each other: each goes off once
    std::vector<rt::RaycastHit> hits_;
};
