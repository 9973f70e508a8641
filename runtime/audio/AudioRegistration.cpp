/*
 * Ties the public fields of AudioSource and its play and stop operations to text names in the
 * global type registry. Behaviour::make looks the type up there, so this must run before sources
 * are made.
 */
#include "runtime/audio/AudioRegistration.h"

#include "runtime/audio/AudioClip.h"
#include "runtime/audio/AudioSource.h"
#include "runtime/core/TypeRegistry.h"

namespace rt {

void registerAudioBehaviours() {
    TypeRegistry::global()
        .add<AudioSource>("AudioSource")
        .field("clip", &AudioSource::clip)
        .field("volume", &AudioSource::volume)
        .field("loop", &AudioSource::loop)
        .field("mute", &AudioSource::mute)
        .field("pitch", &AudioSource::pitch)
        .field("playOnAwake", &AudioSource::playOnAwake)
        .operation("Play", &AudioSource::play)
        .operation("Stop", &AudioSource::stop);
}

}  // namespace rt
