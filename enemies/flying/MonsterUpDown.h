#pragma once
#include "runtime/audio/AudioClip.h"
#include "runtime/core/Behaviour.h"
#include "runtime/data/TemplateRef.h"
#include "session/ICanTakeDamage.h"

/// A monster rising out of a pit and sinking back along the path its template gives it; any hit
/// finishes it.
class MonsterUpDown final : public rt::Behaviour, public ICanTakeDamage {
public:
    rt::TemplateRef destroyFX;
    const rt::AudioClip* deadSound = nullptr;

    void TakeDamage(int damage, rt::Vec2 force, rt::Entity* instigator, rt::Vec3 hitPoint) override;
};
