#pragma once
#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"
#include "world/EffectType.h"

/// Shows one of three prepared child effects, chosen in the level data, and hides the others.
class EffectChoose final : public rt::Behaviour {
public:
    EffectType effectType = EffectType::Effect1;
    rt::EntityRef FX1, FX2, FX3;

    void start() override;
};
