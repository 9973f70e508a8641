#pragma once
#include <string>
#include <vector>

#include "runtime/core/FieldCodec.h"
#include "runtime/data/Template.h"

namespace rt {

class Behaviour;
class Entity;

/// Builds one template's entity tree; throws LoadError naming the file and the JSON path of the
/// first fault. Used by instantiate().
class TemplateBuilder final : public FieldContext {
public:
    explicit TemplateBuilder(World& world) : world_(world) {}

    /// The root of the new, not yet built, tree.
    Entity& build(const Template& tmpl, Entity* parent);
    /// What was made before a build failed (to be destroyed), or null.
    Entity* partialRoot() const { return firstRoot_; }
    /// Resolves the references that name a root entity of the world ("/Player/Gun"); call once the
    /// whole scene (or the template) is built. Throws LoadError for a path that names nothing.
    void resolveSceneRefs();

    [[noreturn]] void fail(const std::string& what) const override;
    void referEntity(EntityRef& slot, const Json& key) override;
    World& world() override { return world_; }
    void pushPath(const std::string& step) override { path_.push_back(step); }
    void popPath() override { path_.pop_back(); }

private:
    // The template whose file and root a part of the tree comes from.
    struct Scope {
        const Template* tmpl;
        Entity* root;
        size_t pathDepth;  // path_ entries that belong to outer files
    };
    struct PendingRef {
        EntityRef* slot;
        std::string key;
        Entity* scopeRoot;
        std::string where;
    };

    Entity& buildNode(const Json& node, Entity* parent);
    Entity& useTemplate(const Json& node, Entity* parent);
    void applyEntityKeys(const Json& node, Entity& e);
    void addBehaviour(const Json& entry, Entity& e);
    void setField(Behaviour& b, const std::string& fieldName, const Json& value);
    /// `usedTemplate`: the template the entity is made from ("" for none), which must have each type set.
    void applySet(const Json& set, Entity& root, const std::string& usedTemplate);
    void applyShape(const Json& node, Entity& e);
    void resolveRefs();
    std::string where() const;

    World& world_;
    std::vector<Scope> scopes_;
    std::vector<std::string> path_;
    std::vector<PendingRef> refs_;
    std::vector<PendingRef> sceneRefs_;
    Entity* firstRoot_ = nullptr;
};

}  // namespace rt
