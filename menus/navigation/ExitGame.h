#pragma once
#include "runtime/core/Behaviour.h"

/// A quit button's action.
class ExitGame final : public rt::Behaviour {
public:
    /// Ends the application.
    void QuitGame();
};
