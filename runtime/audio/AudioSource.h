#pragma once
#include <vector>

#include "runtime/audio/AudioDevice.h"
#include "runtime/core/Behaviour.h"

namespace rt {

class Audio;
class AudioClip;

/// Plays clips on its entity: one clip at a time (music, a loop) and any number of one-shots over
/// it. Volume, mute and pitch apply to both and may change while they play; mute keeps the clip
/// running silently. Sound runs on real time: a time scale of 0 does not stop it.
class AudioSource : public Behaviour {
public:
    const AudioClip* clip = nullptr;
    float volume = 1;         ///< 0..1
    bool loop = false;        ///< read when play() starts the clip
    bool mute = false;
    float pitch = 1;          ///< speed factor; the mixer device ignores it
    bool playOnAwake = true;  ///< play `clip` when enabled

    /// Starts `clip` from its beginning, replacing the clip that played (one-shots go on).
    void play();
    /// Plays `oneShot` once over whatever plays, at volume × volumeScale. Nothing for a null clip.
    void playOneShot(const AudioClip* oneShot, float volumeScale = 1);
    /// Stops the clip and every one-shot.
    void stop();
    /// True while the clip started by play() runs (muted or not).
    bool isPlaying() const;
    /// Seconds into the playing clip.
    float time() const;

    void onEnable() override;
    void onDisable() override;

    /// Hands changed volume, mute and pitch to what plays; the Audio system calls it once a frame.
    void sync();

private:
    struct OneShot {
        VoiceId voice;
        float volumeScale;
    };
    Audio* audio();
    AudioDevice* device();
    VoiceSettings settings(float volumeScale) const;

    Audio* audio_ = nullptr;
    VoiceId voice_ = 0;
    std::vector<OneShot> oneShots_;
    VoiceSettings applied_{};
};

}  // namespace rt
