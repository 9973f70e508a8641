#pragma once
#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <memory>
#include <unordered_map>

#include "runtime/audio/AudioDevice.h"

namespace rt {

/// Sound through SDL_mixer: every voice is a mixer channel playing a decoded clip. Pitch is not
/// supported by the mixer and is ignored.
class MixerAudioDevice final : public AudioDevice {
public:
    static constexpr int kChannels = 32;

    /// Opens the sound device; null (and a warning saying why) when there is none.
    static std::unique_ptr<MixerAudioDevice> open();
    ~MixerAudioDevice() override;
    MixerAudioDevice(const MixerAudioDevice&) = delete;
    MixerAudioDevice& operator=(const MixerAudioDevice&) = delete;

    VoiceId play(const AudioClip& clip, const VoiceSettings& settings, bool oneShot) override;
    void stop(VoiceId voice) override;
    void adjust(VoiceId voice, const VoiceSettings& settings) override;
    bool isPlaying(VoiceId voice) const override;
    float position(VoiceId voice) const override;

private:
    struct Channel {
        uint32_t generation = 0;  // bumped at each play, so old voice ids stop matching
        Uint64 startTicks = 0;
        float length = 0;
        bool loop = false;
    };
    MixerAudioDevice() = default;
    Mix_Chunk* chunk(const AudioClip& clip);
    int channelOf(VoiceId voice) const;

    std::array<Channel, kChannels> channels_{};
    std::unordered_map<const AudioClip*, Mix_Chunk*> chunks_;  // null: the clip failed to decode
};

}  // namespace rt
