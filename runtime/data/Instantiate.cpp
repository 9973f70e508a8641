/*
 * Has a builder make and link the whole tree, then lets completeBuild start its callbacks. A
 * LoadError on the way becomes an error text in the result.
 */
#include "runtime/data/Instantiate.h"

#include "runtime/core/LoadError.h"
#include "runtime/core/Log.h"
#include "runtime/core/World.h"
#include "runtime/data/BuildFailures.h"
#include "runtime/data/TemplateBuilder.h"

namespace rt {

InstantiateResult instantiate(World& world, const Template& tmpl, Entity* parent, std::optional<Vec3> position) {
    TemplateBuilder builder(world);
    Entity* root = nullptr;
    try {
        root = &builder.build(tmpl, parent);
        builder.resolveSceneRefs();
    } catch (const LoadError& e) {
        // Null when the build failed before it had a root.
        if (Entity* partial = builder.partialRoot()) world.destroy(*partial);
        return {nullptr, e.what()};
    }
    // Set before completeBuild, so awake() sees the final place.
    if (position) root->setPosition(*position);
    world.completeBuild(*root);
    return {root, {}};
}

Entity* instantiateOrLog(World& world, const Template& tmpl, Entity* parent, std::optional<Vec3> position) {
    InstantiateResult r = instantiate(world, tmpl, parent, position);
    if (!r && !BuildFailures::report(r.error)) Log::error(r.error);
    return r.root;
}

}  // namespace rt
