#pragma once
#include <string>

#include "enemies/EnemyAI.h"

/// A walker that also fires animation triggers when it is hit and when it dies; it dies in the
/// frame of the lethal hit.
class MonsterSimpleAI final : public EnemyAI {
public:
    // Configured.
    rt::EntityRef animator;                ///< whose animator gets the triggers
    std::string hitEventName = "n/a";      ///< "n/a": none
    std::string deadEventName = "n/a";

    void HitEvent() override;
    void Dead() override;
    void OnRespawn() override;

private:
    void trigger(const std::string& name);
};
