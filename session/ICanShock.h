#pragma once

namespace rt {
class Entity;
}

/// Can be shocked; `damage` is the shock's damage, `instigator` the entity that caused it.
class ICanShock {
public:
    virtual ~ICanShock() = default;
    virtual void Shoking(float damage, rt::Entity* instigator) = 0;
};
