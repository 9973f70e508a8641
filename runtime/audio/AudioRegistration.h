#pragma once

namespace rt {

/// Registers the audio behaviours (AudioSource) with their fields and operations.
void registerAudioBehaviours();

}  // namespace rt
