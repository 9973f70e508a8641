#pragma once
#include <string_view>
#include <vector>

#include "runtime/audio/AudioDevice.h"

namespace rt {

/// What a device was asked to do, in order.
struct AudioRecord {
    enum class Kind { Play, OneShot, Stop, Volume, Mute, Unmute, Pitch };
    Kind kind;
    double time;       ///< the device's clock (real seconds)
    std::string_view clip;  ///< resource path (the clip's own name: clips live for the whole run)
    VoiceSettings settings;
    VoiceId voice;
};

/// Plays nothing but keeps time like a real device and records every request (the latest
/// kKeptRecords of them, so a long headless run does not grow): the headless runner and the tests
/// use it.
class NullAudioDevice final : public AudioDevice {
public:
    static constexpr size_t kKeptRecords = 4096;
    static constexpr size_t kKeptVoices = 64;  ///< voices at once before the list grows

    NullAudioDevice() {
        records_.reserve(kKeptRecords);
        voices_.reserve(kKeptVoices);
    }
    VoiceId play(const AudioClip& clip, const VoiceSettings& settings, bool oneShot) override;
    void stop(VoiceId voice) override;
    void adjust(VoiceId voice, const VoiceSettings& settings) override;
    bool isPlaying(VoiceId voice) const override;
    float position(VoiceId voice) const override;
    void setClock(double seconds) override { clock_ = seconds; }

    const std::vector<AudioRecord>& records() const { return records_; }
    void clearRecords() { records_.clear(); }

private:
    struct Voice {
        VoiceId id;
        const AudioClip* clip;
        VoiceSettings settings;
        double start;
    };
    const Voice* find(VoiceId id) const;
    bool running(const Voice& v) const;
    void record(AudioRecord::Kind kind, const Voice& v);

    double clock_ = 0;
    VoiceId nextId_ = 1;
    std::vector<Voice> voices_;
    std::vector<AudioRecord> records_;
};

}  // namespace rt
