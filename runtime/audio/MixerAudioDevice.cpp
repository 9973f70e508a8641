/*
 * Plays voices on a fixed set of SDL_mixer channels. A clip is decoded at its first play, and the
 * result is kept in chunks_ until the device closes. A voice id packs a channel number with that
 * channel's play count, so once a channel is reused its older ids match nothing, and the calls
 * that take an id treat them as not playing.
 */
#include "runtime/audio/MixerAudioDevice.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "runtime/audio/AudioClip.h"
#include "runtime/core/Log.h"

namespace rt {
namespace {

constexpr int kFrequency = 44100;
constexpr int kChunkSamples = 1024;  // about 23 ms of latency

int mixerVolume(const VoiceSettings& s) {
    return s.mute ? 0 : static_cast<int>(std::lround(std::clamp(s.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<MixerAudioDevice> MixerAudioDevice::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::warning(std::string("No sound: ") + SDL_GetError());
        return nullptr;
    }
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, kChunkSamples) != 0) {
        // The audio subsystem stays up until the process ends: shutting it down here waits for
        // its device watcher (a tenth of a second with no sound card), on the way to the first frame.
        Log::warning(std::string("No sound: ") + Mix_GetError());
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<MixerAudioDevice>(new MixerAudioDevice());
}

MixerAudioDevice::~MixerAudioDevice() {
    // Silence comes first, so that no channel is playing a chunk when it is freed.
    Mix_HaltChannel(-1);
    for (auto& [clip, c] : chunks_)
        if (c) Mix_FreeChunk(c);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudioDevice::chunk(const AudioClip& clip) {
    const auto it = chunks_.find(&clip);
    if (it != chunks_.end()) return it->second;
    Mix_Chunk* c = Mix_LoadWAV(clip.file().c_str());
    if (!c) Log::error("Cannot decode sound \"" + clip.name() + "\": " + Mix_GetError());
    chunks_.emplace(&clip, c);
    return c;
}

VoiceId MixerAudioDevice::play(const AudioClip& clip, const VoiceSettings& s, bool) {
    Mix_Chunk* c = chunk(clip);
    if (!c) return 0;
    const int ch = Mix_PlayChannel(-1, c, s.loop ? -1 : 0);
    if (ch < 0 || ch >= kChannels) return 0;  // every channel busy: this sound is dropped
    // The mixer picks the channel, so the volume can be set only now. Without this the channel
    // would keep the level of the sound it played before.
    Mix_Volume(ch, mixerVolume(s));
    Channel& channel = channels_[static_cast<size_t>(ch)];
    channel = {channel.generation + 1, SDL_GetTicks64(), clip.length(), s.loop};
    // Channel 5 at generation 2 gives 2 * 32 + 5 + 1 = 70. The added 1 keeps 0 free to mean no
    // voice.
    return channel.generation * kChannels + static_cast<VoiceId>(ch) + 1;
}

// Undoes the packing done in play: 70 gives channel 69 % 32 = 5 and generation 69 / 32 = 2. A
// match says only that the channel was not reused; the sound may have ended, which is why
// isPlaying also asks the mixer.
int MixerAudioDevice::channelOf(VoiceId voice) const {
    if (voice == 0) return -1;
    const int ch = static_cast<int>((voice - 1) % kChannels);
    return channels_[static_cast<size_t>(ch)].generation == (voice - 1) / kChannels ? ch : -1;
}

void MixerAudioDevice::stop(VoiceId voice) {
    if (const int ch = channelOf(voice); ch >= 0) Mix_HaltChannel(ch);
}

void MixerAudioDevice::adjust(VoiceId voice, const VoiceSettings& s) {
    if (const int ch = channelOf(voice); ch >= 0) Mix_Volume(ch, mixerVolume(s));
}

bool MixerAudioDevice::isPlaying(VoiceId voice) const {
    const int ch = channelOf(voice);
    return ch >= 0 && Mix_Playing(ch);
}

float MixerAudioDevice::position(VoiceId voice) const {
    if (!isPlaying(voice)) return 0;
    const Channel& c = channels_[static_cast<size_t>(channelOf(voice))];
    const float played = static_cast<float>(SDL_GetTicks64() - c.startTicks) / 1000.0f;
    // A 2-second loop started 5 seconds ago is at 1. The length check keeps fmod from dividing by
    // zero, which would give NaN.
    return c.loop && c.length > 0 ? std::fmod(played, c.length) : played;
}

}  // namespace rt
