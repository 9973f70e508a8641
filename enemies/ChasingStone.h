#pragma once
#include "runtime/audio/AudioClip.h"
#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"
#include "runtime/core/Layers.h"
#include "runtime/core/Vector.h"
#include "runtime/data/TemplateRef.h"
#include "session/ICanTakeDamage.h"

/// A thrown stone flying at the character: straight along its aim, or homing in (with radar) until
/// it reaches where the character is and then flying on along its first aim. A bullet breaks it.
class ChasingStone final : public rt::Behaviour, public ICanTakeDamage {
public:
    // Configured.
    float speedMin = 2;              ///< units/s
    float speedMax = 3;              ///< units/s
    rt::TemplateRef ExplosionFx;
    const rt::AudioClip* destroySound = nullptr;
    rt::LayerMask groundLayer;       ///< what breaks the stone when it flies into it

    // Run-time state.
    rt::EntityRef player;
    float speed = 0;
    rt::Vec2 direction;
    bool isUseRadar = false;
    bool isChasingPlayer = true;

    /// Aims at the character's position plus (XOffset, YOffset); `useRadar` makes it home in.
    void Init(float YOffset, float XOffset, bool useRadar);

    void awake() override;
    void onEnable() override;
    void update() override;
    void TakeDamage(int damage, rt::Vec2 force, rt::Entity* instigator, rt::Vec3 hitPoint) override;

private:
    rt::Entity* character() const;
    bool hitsGround(float step) const;
    void aimAt(rt::Vec2 point);
};
