#pragma once
#include "runtime/audio/AudioClip.h"
#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"
#include "runtime/data/TemplateRef.h"
#include "session/ICanTakeDamage.h"

/// A shot that glides straight to a fixed destination and vanishes there; one that `canBeKill`
/// can be shot down, for points when the character did it. What it does to the character on
/// contact comes from another behaviour of its template.
class PathedProjectile final : public rt::Behaviour, public ICanTakeDamage {
public:
    // Configured.
    rt::EntityRef _destination;
    float _speed = 0;                ///< units/s
    bool canBeKill = false;
    rt::TemplateRef DestroyEffect;
    int pointToGivePlayer = 0;
    const rt::AudioClip* soundDestroy = nullptr;
    float soundDestroyVolume = 0.5f;

    /// Sends it to `destination` at `speed` units/s.
    void Initalize(rt::Entity* destination, float speed);

    void update() override;
    void TakeDamage(int damage, rt::Vec2 force, rt::Entity* instigator, rt::Vec3 hitPoint) override;

private:
    void vanish();
};
