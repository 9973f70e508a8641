#pragma once
#include "runtime/core/Behaviour.h"

/// Pulls its entity (a coin) straight to the character. Movers stack: a coin hooked n times by
/// the magnet closes in n times as fast.
class Star final : public rt::Behaviour {
public:
    float speed = 2;  ///< units per second, per mover

    // Run-time state.
    int movers = 0;   ///< how many movers are stacked on the entity

    /// Hooks one more mover onto `coin`. A coin that carries a disabled Star from its template
    /// has it switched on, so hooking makes nothing new in the middle of play.
    static void attach(rt::Entity& coin);

    void update() override;
};
