#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "runtime/core/Affine.h"
#include "runtime/core/EntityRef.h"
#include "runtime/core/Value.h"
#include "runtime/core/Vector.h"

namespace rt {

class Behaviour;
class World;

/// A scene object: name, tag, layer, active flag, a transform in a parent/child tree, and behaviours.
/// Entities are made and destroyed only through their World.
class Entity {
public:
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    ~Entity();

    World& world() const { return *world_; }
    /// Grows with every entity a world makes: sorts entities in creation order.
    uint64_t creationOrder() const { return creationOrder_; }
    EntityRef ref() const { return EntityRef(this); }

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer) {
        if (layer == layer_) return;
        layer_ = layer;
        ++layerChanges_;
    }
    /// Grows whenever any entity's layer changes: caches of layers (the physics' broad phase) read
    /// them again only then.
    static uint64_t layerChanges() { return layerChanges_; }

    // Activation: an entity is live when it and all its ancestors are active.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void setActive(bool active);
    bool destroyed() const { return destroyPending_; }

    // Transform. Local values are relative to the parent; world values to the scene.
    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p) { localPosition_ = p; }
    Vec3 localEulerAngles() const { return localEuler_; }
    void setLocalEulerAngles(Vec3 e) {
        localEuler_ = e;
        turnDirty_ = true;
    }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s) {
        localScale_ = s;
        turnDirty_ = true;
    }
    Vec3 position() const;
    void setPosition(Vec3 p);
    void setPosition(Vec2 p) { setPosition(Vec3(p, position().z)); }
    /// World rotation as Euler degrees (the sum along the parent chain).
    Vec3 eulerAngles() const;
    void setEulerAngles(Vec3 e);
    /// World scale (the product along the parent chain).
    Vec3 lossyScale() const;
    void translate(Vec3 delta) { setPosition(position() + delta); }
    /// The map from this entity's local plane to the world plane.
    Affine localToWorld() const;
    Vec2 transformPoint(Vec2 local) const { return localToWorld().apply(local); }
    Vec2 inverseTransformPoint(Vec2 world) const { return localToWorld().inverse().apply(world); }
    /// The entity's local x axis in the world, unit length.
    Vec2 right() const { return localToWorld().applyVector({1, 0}).normalized(); }
    Vec2 up() const { return localToWorld().applyVector({0, 1}).normalized(); }

    // Hierarchy.
    Entity* parent() const { return parent_; }
    /// Moves this entity under another (or to the root with nullptr); keeps the world position by default.
    void setParent(Entity* parent, bool keepWorldPosition = true);
    const std::vector<Entity*>& children() const { return children_; }
    /// A descendant by a "/"-separated path of names ("Gun/FirePoint"), or null.
    Entity* findChild(std::string_view path) const;
    bool isChildOf(const Entity& ancestor) const;
    Entity& root();

    // Behaviours.
    const std::vector<std::unique_ptr<Behaviour>>& behaviours() const { return behaviours_; }
    template <class T> T* get() const;
    template <class T> T* getInChildren(bool includeInactive = false) const;
    template <class T> T* getInParent() const;
    template <class T> void getAll(std::vector<T*>& out) const;
    template <class T> void getAllInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    /// Adds a behaviour of type T; it is created (and enabled when the entity is live) inside the call.
    template <class T> T& add();
    /// Adds a behaviour of a registered type by name; null when the name is unknown.
    Behaviour* add(std::string_view typeName);
    /// Adds a made behaviour (see Behaviour::make); created and enabled run when the entity is live.
    Behaviour& adopt(std::unique_ptr<Behaviour> b);

    /// Runs the named operation on each behaviour that has it; behaviours without it are skipped.
    /// Returns how many ran.
    int sendMessage(std::string_view operation, const Value& arg = {});
    /// sendMessage on this entity and every descendant.
    int broadcastMessage(std::string_view operation, const Value& arg = {});

private:
    friend class World;
    friend class EntityRef;
    Entity(World& world, uint32_t index, uint32_t generation, uint64_t creationOrder, std::string name);
    template <class F> static bool visitTree(const Entity& e, bool includeInactive, F& fn);

    World* world_;
    uint32_t index_;
    uint32_t generation_;
    uint64_t creationOrder_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    static inline uint64_t layerChanges_ = 0;
    bool activeSelf_ = true;
    bool destroyPending_ = false;
    bool persistent_ = false;   // survives scene loads
    bool built_ = false;        // false while a template is being assembled: no callbacks yet
    Vec3 localPosition_{};
    Vec3 localEuler_{};
    Vec3 localScale_{1, 1, 1};
    // The rotation and scale part of the local transform, made again only when either changes:
    // positions change every frame, turns seldom, and the sines are most of the cost.
    mutable Affine turn_;
    mutable bool turnDirty_ = true;
    Entity* parent_ = nullptr;
    std::vector<Entity*> children_;
    std::vector<std::unique_ptr<Behaviour>> behaviours_;
};

}  // namespace rt

#include "runtime/core/Behaviour.h"

namespace rt {

template <class T> T* Entity::get() const {
    for (const auto& b : behaviours_)
        if (T* t = b->as<T>()) return t;
    return nullptr;
}

template <class F> bool Entity::visitTree(const Entity& e, bool includeInactive, F& fn) {
    if (fn(e)) return true;
    for (const Entity* c : e.children_)
        if ((includeInactive || c->activeSelf_) && visitTree(*c, includeInactive, fn)) return true;
    return false;
}

template <class T> T* Entity::getInChildren(bool includeInactive) const {
    T* found = nullptr;
    auto fn = [&](const Entity& e) { return (found = e.get<T>()) != nullptr; };
    visitTree(*this, includeInactive, fn);
    return found;
}

template <class T> T* Entity::getInParent() const {
    for (const Entity* e = this; e; e = e->parent_)
        if (T* t = e->get<T>()) return t;
    return nullptr;
}

template <class T> void Entity::getAll(std::vector<T*>& out) const {
    for (const auto& b : behaviours_)
        if (T* t = b->as<T>()) out.push_back(t);
}

template <class T> void Entity::getAllInChildren(std::vector<T*>& out, bool includeInactive) const {
    auto fn = [&](const Entity& e) { e.getAll(out); return false; };
    visitTree(*this, includeInactive, fn);
}

template <class T> T& Entity::add() {
    return static_cast<T&>(adopt(Behaviour::make<T>()));
}

}  // namespace rt
