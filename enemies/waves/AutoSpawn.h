#pragma once
#include <vector>

#include "runtime/audio/AudioClip.h"
#include "runtime/core/Behaviour.h"
#include "runtime/data/TemplateRef.h"
#include "world/PreloadedCopies.h"

/// A spawner (a nest): makes a random one of its templates at its position after a random pause,
/// again and again up to maxItemsSpawned, while the session plays. The copies are made with the
/// spawner, so spawning in play makes no new instances.
class AutoSpawn final : public rt::Behaviour {
public:
    std::vector<rt::TemplateRef> SpawnObjects;
    int maxItemsSpawned = 7;        ///< 0 or less: one spawn only
    bool autoSpawn = false;         ///< starts by itself when created
    float TimeMin = 0;              ///< seconds between spawns, at least
    float TimeMax = 0;              ///< and at most
    const rt::AudioClip* spawnSound = nullptr;
    float spawnSoundVolume = 0.5f;
    int counter = 0;                ///< spawns so far

    /// Starts spawning; nothing while a spawn is already on its way.
    void Play();

    void awake() override;
    void onDisable() override;

private:
    rt::Routine spawning();
    void spawnOne();

    PreloadedCopies copies_;
    bool isSpawning_ = false;
};
