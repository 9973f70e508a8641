#pragma once
#include "runtime/audio/AudioClip.h"
#include "runtime/core/Routine.h"
#include "runtime/core/Vector.h"
#include "runtime/data/TemplateRef.h"

namespace rt {
class Animator;
class Behaviour;
}

/// What a level's boss does once it is dead: the screen goes quiet, explosions burst around the body,
/// a white flash, more explosions, and the level ends. Every boss that finishes its level runs it.
struct BossFinishingSequence {
    rt::TemplateRef explosionFX;                    ///< pooled; none set makes no effect
    rt::Vec2 explosionSize{2, 3};                   ///< spread of the explosions around the boss's feet
    const rt::AudioClip* explosionSound = nullptr;
    const rt::AudioClip* deadSound = nullptr;       ///< played as the sequence starts, when set
    float eqTime = 0.3f, eqSpeed = 60, eqSize = 1.5f;  ///< camera shake of each explosion

    /// The sequence as a Routine of the dead boss; it ends with the level finished and the boss
    /// deactivated. `anim` is the boss's animator, frozen for the sequence (may be null).
    static rt::Routine run(rt::Behaviour& boss, rt::Animator* anim, BossFinishingSequence how);
};
