/*
 * Keeps a tree of scene objects and derives their world state from it. World position, rotation,
 * scale and liveness are worked out on each call by walking up the parent links, so moving a
 * parent needs no update of its children. Changes of liveness and newly attached behaviours are
 * reported to the World, but only once the entity is built. Handles hold an index and a generation
 * and ask the World for the entity at each use.
 */
#include "runtime/core/Entity.h"

#include <algorithm>

#include "runtime/core/Log.h"
#include "runtime/core/TypeRegistry.h"
#include "runtime/core/World.h"

namespace rt {

Entity::Entity(World& world, uint32_t index, uint32_t generation, uint64_t creationOrder, std::string name)
    : world_(&world), index_(index), generation_(generation), creationOrder_(creationOrder), name_(std::move(name)) {}

Entity::~Entity() = default;

bool Entity::activeInHierarchy() const {
    for (const Entity* e = this; e; e = e->parent_)
        if (!e->activeSelf_) return false;
    return true;
}

// Tells the World only when the effective state flips, so the old state is read before the flag
// changes. Switching on a child under an inactive parent sets the flag and reports nothing.
void Entity::setActive(bool active) {
    if (active == activeSelf_) return;
    const bool wasLive = activeInHierarchy();
    activeSelf_ = active;
    if (!built_) return;
    if (!wasLive && activeInHierarchy()) world_->activate(*this);
    else if (wasLive && !active) world_->deactivate(*this);
}

Affine Entity::localToWorld() const {
    if (turnDirty_) {
        turn_ = Affine::fromTRS({}, localEuler_, localScale_.xy());
        turnDirty_ = false;
    }
    // The translation goes into a copy, so a move never invalidates the cached turn.
    Affine local = turn_;
    local.tx = localPosition_.x;
    local.ty = localPosition_.y;
    return parent_ ? parent_->localToWorld() * local : local;
}

// The 2D map carries only x and y; z adds up along the chain, so 3 under a parent at 2 gives 5.
Vec3 Entity::position() const {
    if (!parent_) return localPosition_;
    const Vec2 p = parent_->localToWorld().apply(localPosition_.xy());
    return {p.x, p.y, parent_->position().z + localPosition_.z};
}

void Entity::setPosition(Vec3 p) {
    if (!parent_) {
        localPosition_ = p;
        return;
    }
    const Vec2 local = parent_->localToWorld().inverse().apply(p.xy());
    localPosition_ = {local.x, local.y, p.z - parent_->position().z};
}

Vec3 Entity::eulerAngles() const { return parent_ ? parent_->eulerAngles() + localEuler_ : localEuler_; }

void Entity::setEulerAngles(Vec3 e) { setLocalEulerAngles(parent_ ? e - parent_->eulerAngles() : e); }

Vec3 Entity::lossyScale() const {
    if (!parent_) return localScale_;
    const Vec3 p = parent_->lossyScale();
    return {p.x * localScale_.x, p.y * localScale_.y, p.z * localScale_.z};
}

// Refuses the present parent, the entity itself and its own descendants; a cycle would make the
// upward walks endless.
void Entity::setParent(Entity* parent, bool keepWorldPosition) {
    if (parent == parent_ || parent == this || (parent && parent->isChildOf(*this))) return;
    const bool wasLive = built_ && activeInHierarchy();
    // World values depend on the parent chain, so they are taken before the links change.
    const Vec3 worldPos = position();
    const Vec3 worldEuler = eulerAngles();
    const Vec3 worldScale = lossyScale();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (keepWorldPosition) {
        setPosition(worldPos);
        setEulerAngles(worldEuler);
        const Vec3 ps = parent_ ? parent_->lossyScale() : Vec3{1, 1, 1};
        // World scale 6 under a parent scale of 2 becomes 3 locally; a zero parent scale leaves
        // the value undivided.
        const auto div = [](float a, float b) { return b != 0 ? a / b : a; };
        setLocalScale({div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)});
    }
    if (!built_) return;
    const bool isLive = activeInHierarchy();
    if (!wasLive && isLive) world_->activate(*this);
    else if (wasLive && !isLive) world_->deactivate(*this);
}

// Follows the first matching child at each step and never backtracks, so a second "Gun" is not
// searched when the first lacks "FirePoint". An empty path returns this entity.
Entity* Entity::findChild(std::string_view path) const {
    const Entity* e = this;
    while (!path.empty() && e) {
        const size_t slash = path.find('/');
        const std::string_view step = path.substr(0, slash);
        const Entity* next = nullptr;
        for (const Entity* c : e->children_)
            if (c->name_ == step && !c->destroyPending_) {
                next = c;
                break;
            }
        e = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Entity*>(e);
}

bool Entity::isChildOf(const Entity& ancestor) const {
    for (const Entity* e = parent_; e; e = e->parent_)
        if (e == &ancestor) return true;
    return false;
}

Entity& Entity::root() {
    Entity* e = this;
    while (e->parent_) e = e->parent_;
    return *e;
}

Behaviour& Entity::adopt(std::unique_ptr<Behaviour> b) {
    Behaviour& ref = *b;
    // Both links are set before the World is told, because that report may run the behaviour's
    // callbacks.
    ref.entity_ = this;
    ref.casts_ = &CastTable::of(typeid(ref));
    behaviours_.push_back(std::move(b));
    if (built_) world_->behaviourAttached(ref);
    return ref;
}

Behaviour* Entity::add(std::string_view typeName) {
    const TypeInfo* type = TypeRegistry::global().find(typeName);
    if (!type) {
        Log::error("no behaviour class named \"" + std::string(typeName) + "\"");
        return nullptr;
    }
    return &adopt(type->instantiate());
}

int Entity::sendMessage(std::string_view operation, const Value& arg) {
    if (!activeInHierarchy() || destroyPending_) return 0;
    int ran = 0;
    // By index: an operation may add behaviours to this entity.
    for (size_t i = 0; i < behaviours_.size(); ++i) {
        Behaviour& b = *behaviours_[i];
        if (b.call(operation, arg)) ++ran;
    }
    return ran;
}

int Entity::broadcastMessage(std::string_view operation, const Value& arg) {
    int ran = sendMessage(operation, arg);
    for (size_t i = 0; i < children_.size(); ++i) ran += children_[i]->broadcastMessage(operation, arg);
    return ran;
}

EntityRef::EntityRef(const Entity* e) {
    if (!e) return;
    world_ = e->world_;
    index_ = e->index_;
    generation_ = e->generation_;
}

Entity* EntityRef::get() const {
    if (!world_) return nullptr;
    Entity* e = world_->resolve(index_, generation_);
    // An entity marked for destruction reads as null even while the World still resolves it.
    return e && !e->destroyed() ? e : nullptr;
}

Json FieldCodec<EntityRef>::write(const EntityRef& v) {
    const Entity* e = v.get();
    return e ? Json(e->name()) : Json(nullptr);
}

}  // namespace rt
