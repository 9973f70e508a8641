#pragma once
#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"

/// The trigger through which a bird sees the character: the character entering it starts the dive.
class BirdDetectPlayerHelper final : public rt::Behaviour {
public:
    rt::EntityRef bird;  ///< the entity of the BirdAI it wakes

    void onTriggerEnter(rt::Collider& other) override;
};
