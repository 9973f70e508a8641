#pragma once
#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"

/// Shows the saved coins on a text, kept current every frame.
class MainMenuUpdateCoins final : public rt::Behaviour {
public:
    rt::EntityRef coins;  ///< the text

    void update() override;

private:
    int shown_ = -1;  // the count on the text, so it is only rewritten when it changes
};
