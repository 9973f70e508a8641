/*
 * Turns a source's fields into requests to the world's audio device and keeps the voice ids that
 * come back: voice_ for the main clip, oneShots_ for the sounds over it. Enabling attaches the
 * source to the Audio system, whose per-frame sync passes on changed settings; disabling stops its
 * voices and then detaches it.
 */
#include "runtime/audio/AudioSource.h"

#include <algorithm>

#include "runtime/audio/Audio.h"
#include "runtime/audio/AudioClip.h"
#include "runtime/core/World.h"

namespace rt {
namespace {
constexpr size_t kReservedOneShots = 8;  // room made when enabled, so a one-shot in a frame does not allocate
}  // namespace

Audio* AudioSource::audio() {
    if (!audio_) audio_ = world().system<Audio>();  // systems outlive every entity of their world
    return audio_;
}

AudioDevice* AudioSource::device() {
    Audio* a = audio();
    return a ? &a->device() : nullptr;
}

VoiceSettings AudioSource::settings(float volumeScale) const {
    // Clamped after scaling: a volume of 0.8 scaled by 2 is sent as 1.
    return {std::clamp(volume * volumeScale, 0.0f, 1.0f), mute, loop, pitch};
}

void AudioSource::play() {
    AudioDevice* d = device();
    if (!d) return;
    if (voice_) d->stop(voice_);
    voice_ = clip ? d->play(*clip, settings(1), false) : 0;
    applied_ = settings(1);
}

void AudioSource::playOneShot(const AudioClip* oneShot, float volumeScale) {
    AudioDevice* d = device();
    if (!d || !oneShot) return;
    // One-shots end by themselves without telling the source, so finished ones are dropped here;
    // otherwise the list would grow with each sound.
    std::erase_if(oneShots_, [&](const OneShot& s) { return !d->isPlaying(s.voice); });
    VoiceSettings s = settings(volumeScale);
    s.loop = false;
    if (const VoiceId v = d->play(*oneShot, s, true)) oneShots_.push_back({v, volumeScale});
}

void AudioSource::stop() {
    AudioDevice* d = device();
    if (!d) return;
    if (voice_) d->stop(voice_);
    voice_ = 0;
    for (const OneShot& s : oneShots_) d->stop(s.voice);
    oneShots_.clear();
}

bool AudioSource::isPlaying() const {
    return voice_ && audio_ && audio_->device().isPlaying(voice_);
}

float AudioSource::time() const { return voice_ && audio_ ? audio_->device().position(voice_) : 0; }

void AudioSource::onEnable() {
    oneShots_.reserve(kReservedOneShots);
    if (Audio* a = audio()) a->attach(*this);
    if (playOnAwake && clip) play();
}

void AudioSource::onDisable() {
    stop();
    if (audio_) audio_->detach(*this);
}

void AudioSource::sync() {
    const VoiceSettings now = settings(1);
    // Loop is not compared, because a voice keeps the loop flag it started with.
    if (now.volume == applied_.volume && now.mute == applied_.mute && now.pitch == applied_.pitch) return;
    applied_ = now;
    AudioDevice& d = audio_->device();
    if (voice_) d.adjust(voice_, now);
    // Each one-shot keeps its own scale: a source volume of 0.5 and a scale of 0.5 give 0.25.
    for (const OneShot& s : oneShots_) d.adjust(s.voice, settings(s.volumeScale));
}

}  // namespace rt
