#pragma once

namespace rt {
class Entity;
}

/// Can be frozen; `instigator` is the entity that caused it.
class ICanFreeze {
public:
    virtual ~ICanFreeze() = default;
    virtual void Freeze(rt::Entity* instigator) = 0;
};
