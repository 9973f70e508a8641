#pragma once
#include <SDL.h>

#include "player/ControllerInput.h"
#include "player/DefaultValueKeyboard.h"
#include "runtime/core/Entity.h"
#include "runtime/core/World.h"

/// The scene's input bridge with the default keys of the shipped controls: Space to jump, J to
/// shoot, K to throw a grenade, L for a dart, O for a powered dart, H for the sword and Escape to pause.
inline ControllerInput& addInputBridge(rt::World& world) {
    rt::Entity& e = world.create("Input");
    DefaultValueKeyboard& keys = e.add<DefaultValueKeyboard>();
    keys.keyJump = SDL_SCANCODE_SPACE;
    keys.keyShot = SDL_SCANCODE_J;
    keys.keyThrow = SDL_SCANCODE_K;
    keys.keyPause = SDL_SCANCODE_ESCAPE;
    keys.keyDart = SDL_SCANCODE_L;
    keys.keyPowerDart = SDL_SCANCODE_O;
    keys.keyMelee = SDL_SCANCODE_H;
    return e.add<ControllerInput>();
}
