#pragma once
#include "runtime/core/Behaviour.h"

/// The game-over panel's retry.
class Menu_Gameover final : public rt::Behaviour {
public:
    /// Reloads the level.
    void TryAgain();
};
