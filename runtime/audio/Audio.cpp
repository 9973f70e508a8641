/*
 * Passes the world's unscaled time to the device as each frame begins, and at draw syncs the
 * attached sources in the order they were attached.
 */
#include "runtime/audio/Audio.h"

#include <algorithm>

#include "runtime/audio/AudioSource.h"
#include "runtime/audio/MixerAudioDevice.h"
#include "runtime/audio/NullAudioDevice.h"
#include "runtime/core/World.h"

namespace rt {

Audio::Audio(std::unique_ptr<AudioDevice> device) : device_(std::move(device)) {}

std::unique_ptr<Audio> Audio::create(bool headless) {
    std::unique_ptr<AudioDevice> device;
    if (!headless) device = MixerAudioDevice::open();
    if (!device) device = std::make_unique<NullAudioDevice>();
    return std::make_unique<Audio>(std::move(device));
}

void Audio::beginFrame(World& world) { device_->setClock(world.time().unscaledTime); }

void Audio::draw(World&) {
    for (AudioSource* s : sources_) s->sync();
}

// Attaching twice changes nothing, so a source syncs once per draw. The pointers are not owned: a
// source must be detached before it is destroyed.
void Audio::attach(AudioSource& source) {
    if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end()) sources_.push_back(&source);
}

void Audio::detach(AudioSource& source) { std::erase(sources_, &source); }

}  // namespace rt
