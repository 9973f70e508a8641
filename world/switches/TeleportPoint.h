#pragma once
#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"

/// One end of a teleport: the playing character that enters its trigger is sent to the other end.
class TeleportPoint final : public rt::Behaviour {
public:
    rt::EntityRef Teleport;  ///< the entity of the pair's Teleport

    void start() override;
    void onTriggerEnter(rt::Collider& other) override;
};
