#pragma once
#include "runtime/core/Behaviour.h"

/// Ends its entity a while after each activation: deactivates it (pooled effects) or destroys it.
class AutoDestroy final : public rt::Behaviour {
public:
    bool onlyDisactive = false;    ///< deactivate instead of destroy
    float destroyAfterTime = 3;    ///< game seconds after each activation

    void onEnable() override;
    void update() override;

private:
    float endsAt_ = 0;  // game time; a due time rather than a Routine, whose frame each activation would allocate
};
