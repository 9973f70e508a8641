/*
 * Runs one timed routine that waits, plays the sound, counts and activates a ready-made copy of a
 * random template. Play starts it, either from awake or from a caller, and isSpawning_ keeps a
 * second routine from running beside it.
 */
#include "enemies/waves/AutoSpawn.h"

#include <algorithm>

#include "runtime/core/Entity.h"
#include "runtime/core/Random.h"
#include "session/GameManager.h"
#include "session/SoundManager.h"

void AutoSpawn::awake() {
    counter = 0;
    // Enough copies for the unluckiest run: every spawn of the same template.
    for (const rt::TemplateRef& spawned : SpawnObjects) copies_.reserve(entity(), spawned, std::max(maxItemsSpawned, 1));
    if (autoSpawn) Play();
}

// Disabling stops the Routine: a later Play starts it again.
void AutoSpawn::onDisable() { isSpawning_ = false; }

void AutoSpawn::Play() {
    if (isSpawning_) return;
    startRoutine(spawning());
}

rt::Routine AutoSpawn::spawning() {
    isSpawning_ = true;
    do {
        co_await rt::seconds(random().range(TimeMin, TimeMax));
        spawnOne();
    } while (maxItemsSpawned > 0 && counter < maxItemsSpawned && GameManager::sessionPlaying());
    isSpawning_ = false;
}

void AutoSpawn::spawnOne() {
    SoundManager::PlaySfx(spawnSound, spawnSoundVolume);
    ++counter;
    // The sound and the count come first, so an empty list or an empty template slot still uses up
    // a turn.
    if (SpawnObjects.empty()) return;
    const rt::TemplateRef& chosen = SpawnObjects[static_cast<size_t>(random().range(0, static_cast<int>(SpawnObjects.size())))];
    if (!chosen) return;
    if (rt::Entity* spawned = copies_.take(entity(), *chosen, entity().position())) spawned->setActive(true);
}
