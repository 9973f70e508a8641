/*
 * Looks clips up by resource path in one process-wide cache. At the first ask a wave file is read
 * just to check and measure it: the samples are freed at once, and the clip keeps its name, file
 * path and length in seconds.
 */
#include "runtime/audio/AudioClip.h"

#include <SDL.h>

#include <map>
#include <memory>

#include "runtime/core/Log.h"
#include "runtime/data/Assets.h"

namespace rt {
namespace {

// Null entries remember clips that failed, so each is reported once.
std::map<std::string, std::unique_ptr<AudioClip>, std::less<>>& cache() {
    static std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> clips;
    return clips;
}

std::unique_ptr<AudioClip> load(std::string_view path) {
    std::string file = Assets::path(path);
    if (!file.ends_with(".wav")) file += ".wav";
    SDL_AudioSpec wav{};
    Uint8* samples = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(file.c_str(), &wav, &samples, &bytes)) {
        Log::error("Cannot load sound \"" + std::string(path) + "\" from " + file + ": " + SDL_GetError());
        return nullptr;
    }
    SDL_FreeWAV(samples);
    // Bytes in one second of sound: 44100 Hz, 2 channels and 16-bit samples give 176400, so 352800
    // bytes of data last 2 seconds.
    const double bytesPerSecond = static_cast<double>(wav.freq) * wav.channels * (SDL_AUDIO_BITSIZE(wav.format) / 8);
    return std::make_unique<AudioClip>(std::string(path), file, static_cast<float>(bytes / bytesPerSecond));
}

}  // namespace

AudioClip::AudioClip(std::string name, std::string file, float length)
    : name_(std::move(name)), file_(std::move(file)), length_(length) {}

const AudioClip* AudioClip::find(std::string_view path) {
    auto& clips = cache();
    auto it = clips.find(path);
    // The key is the path as given, so "sounds/jump" and "sounds/jump.wav" are separate entries.
    if (it == clips.end()) it = clips.emplace(std::string(path), load(path)).first;
    return it->second.get();
}

}  // namespace rt
