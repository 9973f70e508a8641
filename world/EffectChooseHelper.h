#pragma once
#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"
#include "runtime/data/TemplateRef.h"
#include "world/EffectType.h"

/// Makes one of three effect templates where it stands: kept as its child, or following a target
/// (its own entity by default); mirrored to the character's facing when asked.
class EffectChooseHelper final : public rt::Behaviour {
public:
    bool setFxAsChild = false;
    rt::EntityRef followTarget;
    float autoDestroy = 0;  ///< seconds until its own entity goes; 0 = never
    EffectType effectChoose = EffectType::Effect1;
    rt::TemplateRef Effect1, Effect2, Effect3;
    bool scaleWithPlayer = false;

    void start() override;

private:
    void mirrorToCharacter(rt::Entity& fx) const;
};
