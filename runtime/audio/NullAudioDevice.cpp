/*
 * Simulates playback against the clock handed to setClock: a voice ends when its elapsed time,
 * scaled by pitch, reaches the clip's length, while a loop runs until it is stopped. Plays are
 * logged, as are stops and setting changes that reach a running voice. Finished voices stay in the
 * list until the next play, or a stop with their id, removes them.
 */
#include "runtime/audio/NullAudioDevice.h"

#include <algorithm>
#include <cmath>

#include "runtime/audio/AudioClip.h"

namespace rt {
namespace {
// Floor for the pitch, so that a voice at zero or negative pitch still reaches its end: a 1-second
// clip then takes 100 seconds.
constexpr float kMinPitch = 0.01f;
}

VoiceId NullAudioDevice::play(const AudioClip& clip, const VoiceSettings& settings, bool oneShot) {
    std::erase_if(voices_, [&](const Voice& v) { return !running(v); });
    voices_.push_back({nextId_++, &clip, settings, clock_});
    record(oneShot ? AudioRecord::Kind::OneShot : AudioRecord::Kind::Play, voices_.back());
    return voices_.back().id;
}

void NullAudioDevice::stop(VoiceId id) {
    const auto it = std::find_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.id == id; });
    if (it == voices_.end()) return;
    // A voice that already ran out is removed without a Stop record.
    if (running(*it)) record(AudioRecord::Kind::Stop, *it);
    voices_.erase(it);
}

void NullAudioDevice::adjust(VoiceId id, const VoiceSettings& s) {
    const auto v = std::find_if(voices_.begin(), voices_.end(), [&](const Voice& x) { return x.id == id; });
    if (v == voices_.end() || !running(*v)) return;
    const VoiceSettings old = v->settings;
    // Loop stays as it was at the start. The old settings are compared below, so one call can log
    // up to three records.
    v->settings = {s.volume, s.mute, old.loop, s.pitch};
    if (s.mute != old.mute) record(s.mute ? AudioRecord::Kind::Mute : AudioRecord::Kind::Unmute, *v);
    if (s.volume != old.volume) record(AudioRecord::Kind::Volume, *v);
    if (s.pitch != old.pitch) record(AudioRecord::Kind::Pitch, *v);
}

bool NullAudioDevice::isPlaying(VoiceId id) const {
    const Voice* v = find(id);
    return v && running(*v);
}

float NullAudioDevice::position(VoiceId id) const {
    const Voice* v = find(id);
    if (!v || !running(*v)) return 0;
    const double played = (clock_ - v->start) * std::max(kMinPitch, v->settings.pitch);
    const double length = v->clip->length();
    return static_cast<float>(v->settings.loop && length > 0 ? std::fmod(played, length) : played);
}

const NullAudioDevice::Voice* NullAudioDevice::find(VoiceId id) const {
    for (const Voice& v : voices_)
        if (v.id == id) return &v;
    return nullptr;
}

bool NullAudioDevice::running(const Voice& v) const {
    return v.settings.loop || (clock_ - v.start) * std::max(kMinPitch, v.settings.pitch) < v.clip->length();
}

// Copies the settings, so later adjustments do not alter earlier records.
void NullAudioDevice::record(AudioRecord::Kind kind, const Voice& v) {
    // Full: the older half goes, within the room made at the start.
    if (records_.size() == kKeptRecords) records_.erase(records_.begin(), records_.begin() + kKeptRecords / 2);
    records_.push_back({kind, clock_, v.clip->name(), v.settings, v.id});
}

}  // namespace rt
