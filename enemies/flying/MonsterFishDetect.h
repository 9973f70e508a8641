#pragma once
#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"

/// The trigger a leaping fish watches: the character entering it sets the fish off, once.
class MonsterFishDetect final : public rt::Behaviour {
public:
    rt::EntityRef monster;  ///< the entity of the MonsterFish

    void onTriggerEnter(rt::Collider& other) override;
};
