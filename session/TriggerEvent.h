#pragma once
#include "runtime/core/Behaviour.h"

/// The base of trigger objects that react when the playing character enters their trigger.
class TriggerEvent : public rt::Behaviour {
public:
    /// The character (while playing) entered this entity's trigger.
    virtual void OnContactPlayer() {}
};
