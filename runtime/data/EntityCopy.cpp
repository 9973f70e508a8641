/*
 * Copies a live entity tree by making an unbuilt twin and passing each registered field through
 * its writer and then its reader. Entity references are gathered on the way and resolved by name
 * once the whole twin exists. Callbacks are left to completeBuild at the very end.
 */
#include "runtime/data/EntityCopy.h"

#include <string>
#include <vector>

#include "runtime/core/Entity.h"
#include "runtime/core/LoadError.h"
#include "runtime/core/Log.h"
#include "runtime/core/TypeInfo.h"
#include "runtime/core/World.h"

namespace rt {
namespace {

// Fields are copied through their own readers and writers; an entity reference writes the name of
// what it points at, found again first in the copy, then in the world.
class CopyContext final : public FieldContext {
public:
    CopyContext(World& world, std::string where) : world_(world), where_(std::move(where)) {}

    [[noreturn]] void fail(const std::string& what) const override { throw LoadError(where_ + ": " + what); }
    void referEntity(EntityRef& slot, const Json& key) override {
        // The target may not be copied yet, so only the slot's address and the name are kept. The
        // slot must stay where it is until resolve(). A key that is not a string leaves the slot
        // untouched.
        if (key.is_string()) pending_.push_back({&slot, key.get<std::string>()});
    }
    World& world() override { return world_; }
    void pushPath(const std::string& /*step*/) override {}
    void popPath() override {}

    void resolve(Entity& copyRoot) {
        for (const Pending& p : pending_) {
            // The copy is still unbuilt, so findByName cannot return one of its own entities; they
            // are found only by this walk, parents before children.
            Entity* target = named(copyRoot, p.name);
            *p.slot = EntityRef(target ? target : world_.findByName(p.name));
        }
    }

private:
    struct Pending {
        EntityRef* slot;
        std::string name;
    };
    static Entity* named(Entity& e, const std::string& name) {
        if (e.name() == name) return &e;
        for (Entity* child : e.children())
            if (Entity* found = named(*child, name)) return found;
        return nullptr;
    }

    World& world_;
    std::string where_;
    std::vector<Pending> pending_;
};

void copyBehaviours(const Entity& from, Entity& to, CopyContext& context) {
    for (const auto& b : from.behaviours()) {
        const TypeInfo* type = b->type();
        if (!type) {
            Log::warning("\"" + from.name() + "\": a behaviour of an unregistered class is left out of its copy");
            continue;
        }
        std::unique_ptr<Behaviour> made = type->instantiate();
        Behaviour& copy = to.adopt(std::move(made));
        // A reader that rejects the value ends the whole copy through the context's fail().
        for (const FieldInfo& field : type->fields) field.read(copy, field.write(*b), context);
        copy.setEnabled(b->enabled());
    }
}

// `root` is set as soon as the copy's root exists, so that a failed copy can be taken down.
Entity& copyTree(const Entity& from, Entity* parent, CopyContext& context, Entity*& root) {
    World& world = from.world();
    Entity& to = world.createUnbuilt(from.name(), parent);
    if (!root) root = &to;
    to.setTag(from.tag());
    to.setLayer(from.layer());
    to.setLocalPosition(from.localPosition());
    to.setLocalEulerAngles(from.localEulerAngles());
    to.setLocalScale(from.localScale());
    to.setActive(from.activeSelf());
    copyBehaviours(from, to, context);
    for (const Entity* child : from.children()) copyTree(*child, &to, context, root);
    return to;
}

}  // namespace

Entity* copyEntity(const Entity& original, bool active) {
    World& world = original.world();
    CopyContext context(world, "a copy of \"" + original.name() + "\"");
    Entity* copy = nullptr;
    try {
        copy = &copyTree(original, original.parent(), context, copy);
    } catch (const LoadError& e) {
        Log::error(e.what());
        // The partial tree stays until the end of the frame, but the finders pass over it.
        if (copy) world.destroy(*copy);
        return nullptr;
    }
    // Replaces the flag taken from the original, and must precede completeBuild, which awakens
    // behaviours only under an active root.
    copy->setActive(active);
    // Done before completeBuild, so that awake() already sees its references.
    context.resolve(*copy);
    world.completeBuild(*copy);
    return copy;
}

}  // namespace rt
