#pragma once
#include "runtime/audio/AudioClip.h"
#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"
#include "runtime/core/Layers.h"
#include "runtime/core/Vector.h"
#include "runtime/data/TemplateRef.h"
#include "session/ICanTakeDamage.h"

/// One shell of a falling row: it hangs until told to move, then bursts on what it meets (and on
/// a bullet). Shells of one row pass through each other.
class FallingProjectileBulletBullet final : public rt::Behaviour, public ICanTakeDamage {
public:
    // Configured.
    rt::LayerMask targetLayer;
    float speed = 1;                 ///< units/s
    rt::TemplateRef ExplosionFX;
    const rt::AudioClip* soundExplosion = nullptr;
    int damageToGive = 100;

    // Run-time state.
    rt::Vec2 direction;
    rt::EntityRef Owner;             ///< the row it belongs to
    bool allowMoving = false;

    /// Starts moving along `moveDirection` at `moveSpeed` units/s.
    void Action(rt::Vec2 moveDirection, float moveSpeed, rt::Entity* owner);

    void onEnable() override;
    void update() override;
    void onTriggerEnter(rt::Collider& other) override;
    /// Shot down while moving; a hanging shell shrugs bullets off.
    void TakeDamage(int damage, rt::Vec2 force, rt::Entity* instigator, rt::Vec3 hitPoint) override;

private:
    void burst();
};
