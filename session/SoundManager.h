#pragma once
#include <vector>

#include "runtime/audio/AudioClip.h"
#include "runtime/core/Behaviour.h"

namespace rt {
class AudioSource;
}

/// Music and sound effects of one scene through two sources on its own entity: a looping music
/// source and an effects source. Every other part plays through the static operations, which act
/// on Instance and do nothing without one.
class SoundManager final : public rt::Behaviour {
public:
    using Clip = const rt::AudioClip*;

    static SoundManager* Instance;

    Clip beginSoundInMainMenu = nullptr;  ///< played when a level scene starts
    Clip musicsMenu = nullptr;
    float musicMenuVolume = 0.5f;
    Clip musicsGame = nullptr;
    float musicsGameVolume = 0.5f;        ///< also the music volume when the music switch turns on
    Clip musicFinishPanel = nullptr;
    Clip swapGun = nullptr;
    Clip soundPurchased = nullptr;
    Clip soundUpgrade = nullptr;
    Clip soundNotEnoughCoin = nullptr;
    Clip soundClick = nullptr;
    Clip soundGamefinish = nullptr;
    Clip soundGameover = nullptr;
    rt::AudioSource* musicAudio = nullptr;  ///< made at creation: loops, volume 0.5
    rt::AudioSource* soundFx = nullptr;     ///< made at creation: volume 1

    /// Volume (0..1) of the music source; 0 without a sound manager.
    static float MusicVolume();
    static void MusicVolume(float volume);
    /// Volume (0..1) of the effects source; it also scales every one-shot, so an effect plays at
    /// SoundVolume x SoundVolume x its own volume.
    static float SoundVolume();
    static void SoundVolume(float volume);

    static void PlaySfx(Clip clip);
    static void PlaySfx(Clip clip, float volume);
    /// One clip of the list, chosen uniformly at random; silence for an empty list.
    static void PlaySfx(const std::vector<Clip>& clips);
    static void PlaySfx(const std::vector<Clip>& clips, float volume);
    /// Sets the music source's loop flag, then starts `clip` on it from the beginning.
    static void PlayMusic(Clip clip, bool loop);
    /// Starts `clip` on the music source; the source keeps its own volume.
    static void PlayMusic(Clip clip, float volume);
    static void PlayGameMusic();
    /// Starts the current music again from the beginning.
    static void ResetMusic();
    /// The effects click of menus and buttons.
    static void Click();
    /// The menus' switches: flip the saved flag (GlobalValue::isSound / isMusic) and set the
    /// volume to match (effects 1 or 0, music musicsGameVolume or 0).
    static void ToggleSound();
    static void ToggleMusic();

    /// On the music source: replaces what plays by `clip`. On any other: plays `clip` once over
    /// what plays at volume scale SoundVolume x `volume`. Nothing for a missing clip.
    void PlaySound(Clip clip, rt::AudioSource& source, float volume = 1);
    /// Mutes (true) or un-mutes the music; it keeps running meanwhile.
    void PauseMusic(bool isPause);

    void awake() override;
    void onDestroy() override;
};
