#pragma once
#include <SDL_scancode.h>

#include "runtime/core/Behaviour.h"

/// The scene's keyboard keys for the character's actions, set in the scene's data.
class DefaultValueKeyboard final : public rt::Behaviour {
public:
    /// The scene's keys; set when it is created, cleared when it goes.
    static DefaultValueKeyboard* Instance;

    SDL_Scancode keyJump = SDL_SCANCODE_UNKNOWN;
    SDL_Scancode keyThrow = SDL_SCANCODE_UNKNOWN;
    SDL_Scancode keyShot = SDL_SCANCODE_UNKNOWN;
    SDL_Scancode keyPause = SDL_SCANCODE_UNKNOWN;
    SDL_Scancode keyDart = SDL_SCANCODE_UNKNOWN;
    SDL_Scancode keyPowerDart = SDL_SCANCODE_UNKNOWN;
    SDL_Scancode keyMelee = SDL_SCANCODE_UNKNOWN;

    void awake() override { Instance = this; }
    void onDestroy() override;
};
