#pragma once

namespace rt {
class Entity;
}

/// Told, every time a ground check runs, that `instigator` stands on it (switches, bridges, springs).
class IStandOnEvent {
public:
    virtual ~IStandOnEvent() = default;
    virtual void StandOnEvent(rt::Entity* instigator) = 0;
};
