#pragma once
#include <optional>
#include <string>

#include "runtime/core/Vector.h"
#include "runtime/data/Template.h"

namespace rt {

class Entity;
class World;

/// The outcome of making a template's entity tree.
struct InstantiateResult {
    Entity* root = nullptr;  ///< null when the template could not be built
    std::string error;       ///< file and path inside it, when root is null
    explicit operator bool() const { return root != nullptr; }
};

/// Makes the template's entity tree in the world (under `parent` when given, at `position` when
/// given): every entity, behaviour, field and reference is set before any callback runs; then
/// created and enabled run for each behaviour of the live entities. A bad template builds nothing.
InstantiateResult instantiate(World& world, const Template& tmpl, Entity* parent = nullptr,
                              std::optional<Vec3> position = std::nullopt);

/// As above, returning null on failure (game code's usual call): the error goes to the BuildFailures
/// of the scene being built, else to the log.
Entity* instantiateOrLog(World& world, const Template& tmpl, Entity* parent = nullptr,
                         std::optional<Vec3> position = std::nullopt);

}  // namespace rt
