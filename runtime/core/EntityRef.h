#pragma once
#include <cstdint>

namespace rt {

class Entity;
class World;

/// A checked handle to an entity: it reads as null once the entity is destroyed.
class EntityRef {
public:
    EntityRef() = default;
    EntityRef(const Entity* e);  // NOLINT: a handle converts from the entity it names

    Entity* get() const;
    Entity* operator->() const { return get(); }
    Entity& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const EntityRef& o) const { return world_ == o.world_ && index_ == o.index_ && generation_ == o.generation_; }

private:
    World* world_ = nullptr;
    uint32_t index_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace rt
