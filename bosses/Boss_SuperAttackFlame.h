#pragma once
#include <vector>

#include "runtime/audio/AudioClip.h"
#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"
#include "runtime/core/FieldCodec.h"
#include "runtime/core/Layers.h"
#include "world/EffectType.h"

namespace rt {
class BoxCollider2D;
}

/// A flame that bursts from the ground under the character `timeOn` seconds after it is made,
/// burns for as long again and hurts the character once. Made by the boss's super attack.
class Boss_SuperAttackFlame final : public rt::Behaviour {
public:
    // Configured.
    rt::LayerMask layerGround;
    float timeOn = 1;                       ///< seconds before the burst, and of the burning
    float timeOff = 1.5f;                   ///< kept for level data; the burn lasts `timeOn`
    int damage = 20;
    rt::EntityRef beginParticSys;           ///< the warning glow before the burst
    EffectType effectChoose = EffectType::Effect1;
    std::vector<rt::EntityRef> FX1, FX2, FX3;
    const rt::AudioClip* sound = nullptr;

    // Run-time state.
    bool hitPlayer = false;

    void TurnOn();
    void TurnOff();

    void onEnable() override;
    void onTriggerEnter(rt::Collider& other) override;

private:
    const std::vector<rt::EntityRef>& chosen() const;
    void setEmitting(const rt::EntityRef& system, bool on) const;
    rt::BoxCollider2D* box() const;
};

