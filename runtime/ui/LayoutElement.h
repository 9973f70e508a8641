#pragma once
#include "runtime/core/Behaviour.h"

namespace rt {

/// A behaviour that shapes the UI layout (a rectangle, a canvas group, a selectable): when it goes
/// live, leaves or goes away, its world's layout is laid out again.
class LayoutElement : public Behaviour {
public:
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
};

}  // namespace rt
