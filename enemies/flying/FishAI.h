#pragma once
#include "runtime/audio/AudioClip.h"
#include "runtime/core/Behaviour.h"
#include "runtime/data/TemplateRef.h"
#include "session/ICanTakeDamage.h"

/// A fish jumping out of the water along the path its template gives it; any hit finishes it.
class FishAI final : public rt::Behaviour, public ICanTakeDamage {
public:
    rt::TemplateRef DestroyEffect;
    const rt::AudioClip* deadSound = nullptr;
    float deadSoundVolume = 0.5f;

    void TakeDamage(int damage, rt::Vec2 force, rt::Entity* instigator, rt::Vec3 hitPoint) override;
};
