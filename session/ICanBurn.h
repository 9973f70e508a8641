#pragma once

namespace rt {
class Entity;
}

/// Can be set burning; `damage` is the burn's damage, `instigator` the entity that caused it.
class ICanBurn {
public:
    virtual ~ICanBurn() = default;
    virtual void Burning(float damage, rt::Entity* instigator) = 0;
};
