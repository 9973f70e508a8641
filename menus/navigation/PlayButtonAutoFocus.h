#pragma once
#include "runtime/core/Behaviour.h"

/// Selects its button each time it is shown (the play button, once a notice that hid it goes), so
/// a remote's Return starts the game at once; but a panel closing over the same screen keeps the
/// selection it hands back to the button that opened it.
class PlayButtonAutoFocus final : public rt::Behaviour {
public:
    void onEnable() override;
};
