/*
 * Plays music and effects through two audio sources that awake() adds to the entity, with Instance
 * as the way in for the static operations. Clips of both kinds end in PlaySound, which tells them
 * apart by comparing the source with musicAudio: music replaces the current clip, while effects
 * are laid over each other. The switches change a flag in GlobalValue and the matching source
 * volume together.
 */
#include "session/SoundManager.h"

#include "runtime/audio/AudioSource.h"
#include "runtime/core/Entity.h"
#include "runtime/core/Random.h"
#include "session/GlobalValue.h"

namespace {
constexpr float musicStartVolume = 0.5f;
}

SoundManager* SoundManager::Instance = nullptr;

void SoundManager::awake() {
    Instance = this;
    musicAudio = &entity().add<rt::AudioSource>();
    musicAudio->playOnAwake = false;
    musicAudio->loop = true;
    musicAudio->volume = musicStartVolume;
    soundFx = &entity().add<rt::AudioSource>();
    soundFx->playOnAwake = false;
}

void SoundManager::onDestroy() {
    // Another manager may have taken Instance over in its own awake(); destroying this one must
    // not clear that.
    if (Instance == this) Instance = nullptr;
}

float SoundManager::MusicVolume() { return Instance ? Instance->musicAudio->volume : 0.0f; }

void SoundManager::MusicVolume(float volume) {
    if (Instance) Instance->musicAudio->volume = volume;
}

float SoundManager::SoundVolume() { return Instance ? Instance->soundFx->volume : 0.0f; }

void SoundManager::SoundVolume(float volume) {
    if (Instance) Instance->soundFx->volume = volume;
}

void SoundManager::PlaySfx(Clip clip) { PlaySfx(clip, 1); }

void SoundManager::PlaySfx(Clip clip, float volume) {
    if (Instance) Instance->PlaySound(clip, *Instance->soundFx, volume);
}

void SoundManager::PlaySfx(const std::vector<Clip>& clips) { PlaySfx(clips, 1); }

void SoundManager::PlaySfx(const std::vector<Clip>& clips, float volume) {
    if (!Instance || clips.empty()) return;
    const int pick = Instance->random().range(0, static_cast<int>(clips.size()));
    PlaySfx(clips[static_cast<size_t>(pick)], volume);
}

void SoundManager::PlayMusic(Clip clip, bool loop) {
    if (!Instance) return;
    Instance->musicAudio->loop = loop;
    Instance->PlaySound(clip, *Instance->musicAudio);
}

void SoundManager::PlayMusic(Clip clip, float volume) {
    if (Instance) Instance->PlaySound(clip, *Instance->musicAudio, volume);
}

void SoundManager::PlayGameMusic() {
    // The float argument selects the overload that leaves the music source's loop flag as it was
    // last set.
    if (Instance) PlayMusic(Instance->musicsGame, Instance->musicsGameVolume);
}

void SoundManager::ResetMusic() {
    if (!Instance) return;
    Instance->musicAudio->stop();
    Instance->musicAudio->play();
}

void SoundManager::Click() {
    if (Instance) PlaySfx(Instance->soundClick, 1);
}

void SoundManager::ToggleSound() {
    GlobalValue::isSound = !GlobalValue::isSound;
    SoundVolume(GlobalValue::isSound ? 1.0f : 0.0f);
}

void SoundManager::ToggleMusic() {
    GlobalValue::isMusic = !GlobalValue::isMusic;
    MusicVolume(GlobalValue::isMusic && Instance ? Instance->musicsGameVolume : 0.0f);
}

void SoundManager::PlaySound(Clip clip, rt::AudioSource& source, float volume) {
    if (!clip) return;
    if (&source == musicAudio) {
        // Music keeps the source's own volume.
        source.clip = clip;
        source.play();
        return;
    }
    // With SoundVolume at 0.5 and `volume` at 0.8 the scale passed is 0.4, and the source's own
    // 0.5 brings the clip down to 0.2.
    source.playOneShot(clip, soundFx->volume * volume);
}

void SoundManager::PauseMusic(bool isPause) { musicAudio->mute = isPause; }
