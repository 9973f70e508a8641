#pragma once
#include <cstdint>

namespace rt {

class AudioClip;

/// One clip playing on a device; 0 is none.
using VoiceId = uint32_t;

/// How a voice sounds. Loop is fixed when the voice starts; the rest may change while it plays.
struct VoiceSettings {
    float volume = 1;  ///< 0..1
    bool mute = false; ///< silent, but the clip runs on
    bool loop = false;
    float pitch = 1;   ///< speed factor, where the device can
    bool operator==(const VoiceSettings&) const = default;
};

/// Where sound goes: SDL_mixer, or a null device that only records.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    /// Starts `clip` now; `oneShot` marks a sound played over others. 0 when it cannot play.
    virtual VoiceId play(const AudioClip& clip, const VoiceSettings& settings, bool oneShot) = 0;
    virtual void stop(VoiceId voice) = 0;
    /// New volume, mute and pitch for a playing voice.
    virtual void adjust(VoiceId voice, const VoiceSettings& settings) = 0;
    virtual bool isPlaying(VoiceId voice) const = 0;
    /// Seconds into the clip of a playing voice (within the clip for loops); 0 when it is not playing.
    virtual float position(VoiceId voice) const = 0;
    /// Real seconds since the world started, once a frame, for devices that keep no clock of their own.
    virtual void setClock(double /*seconds*/) {}
};

}  // namespace rt
