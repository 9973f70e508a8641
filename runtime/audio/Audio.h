#pragma once
#include <memory>
#include <vector>

#include "runtime/audio/AudioDevice.h"
#include "runtime/core/System.h"

namespace rt {

class AudioSource;

/// The world's sound: one device, and the enabled audio sources whose changes it passes on once a
/// frame (after the late steps), so game code may set a source's volume or mute at any time.
class Audio : public System {
public:
    explicit Audio(std::unique_ptr<AudioDevice> device);
    /// SDL_mixer, or the null device when headless or when no sound device opens.
    static std::unique_ptr<Audio> create(bool headless);

    AudioDevice& device() { return *device_; }

    void beginFrame(World& world) override;
    void draw(World& world) override;

    // Called by AudioSource when it is enabled and disabled.
    void attach(AudioSource& source);
    void detach(AudioSource& source);

private:
    std::unique_ptr<AudioDevice> device_;
    std::vector<AudioSource*> sources_;
};

}  // namespace rt
