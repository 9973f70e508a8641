#pragma once
#include "runtime/audio/AudioClip.h"
#include "runtime/core/Behaviour.h"
#include "runtime/data/TemplateRef.h"

/// The coin magnet to pick up: touched by the character, it sets the level's Magnet working.
class MagnetItem final : public rt::Behaviour {
public:
    float timeUse = 10;  ///< game seconds the magnet works
    rt::TemplateRef Effect;  ///< pooled effect shown where it was taken
    const rt::AudioClip* sound = nullptr;
    float soundVolume = 0.5f;

    void start() override;
    void onTriggerEnter(rt::Collider& other) override;
};
