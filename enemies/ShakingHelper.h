#pragma once
#include "runtime/audio/AudioClip.h"
#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"
#include "runtime/core/Vector.h"

/// Jitters an entity's position and turn for a few frames, or over and over until stopped
/// (a shocked enemy, a boss taking a blow).
class ShakingHelper final : public rt::Behaviour {
public:
    // Configured.
    bool playOnStart = false;
    const rt::AudioClip* sound = nullptr;
    float shakeDecay = 0.02f;       ///< intensity lost per frame
    float shakeIntensity = 0.2f;    ///< units of jitter at the start
    float wide = 0.2f;              ///< how much of the intensity goes into the turn
    rt::EntityRef Target;           ///< shaken; this entity when not set

    // Run-time state.
    bool Shaking = false;
    float ShakeDecay = 0;
    float ShakeIntensity = 0;
    rt::Vec3 OriginalPos;
    rt::Vec3 OriginalRot;           ///< Euler degrees
    bool isLoop = false;

    /// Starts a shake unless one runs; `loop` repeats it until StopShake.
    void DoShake(bool loop);
    /// Lets the running shake die down and not repeat.
    void StopShake();

    void awake() override;
    void start() override;
    void update() override;
    void onDisable() override;
};
