#pragma once
#include "runtime/audio/AudioClip.h"
#include "runtime/data/TemplateRef.h"

namespace rt {
class Entity;
}

/// How the one-hit targets (the jumping fish, the pit plant) go: `effect` where they were (turned
/// as they were when `keepTurn`), `sound` at `volume`, their item drop, and gone.
void breakOneHitTarget(rt::Entity& target, rt::TemplateRef effect, bool keepTurn, const rt::AudioClip* sound, float volume);
