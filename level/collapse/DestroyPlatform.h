#pragma once
#include "runtime/audio/AudioClip.h"
#include "runtime/core/Behaviour.h"
#include "runtime/core/Routine.h"
#include "runtime/data/TemplateRef.h"
#include "runtime/render/Sprite.h"
#include "session/IStandOnEvent.h"

namespace rt {
class Collider;
class SpriteRenderer;
}

/// A platform that cracks when stood on, vanishes `timeLive` later (its collider off) and comes
/// back whole `goBackIn` after that.
class DestroyPlatform final : public rt::Behaviour, public IStandOnEvent {
public:
    rt::Sprite crackedImage;
    float timeLive = 2;              ///< game seconds cracked before it vanishes
    rt::TemplateRef destroyFX;       ///< pooled effect where it vanishes (needed)
    rt::TemplateRef smokeFX;         ///< pooled effect when it cracks (optional)
    const rt::AudioClip* contactSound = nullptr;
    float goBackIn = 3;              ///< game seconds gone

    // Run-time state.
    bool isWorking = false;
    rt::Sprite oriSprite;
    rt::SpriteRenderer* spriteRen = nullptr;
    rt::Collider* col = nullptr;

    void start() override;

    /// Cracks the platform; stood on again while cracked or gone, it does nothing.
    void StandOnEvent(rt::Entity* instigator) override;
    /// Whole again.
    void GoBack();

private:
    rt::Routine crumble();
};
