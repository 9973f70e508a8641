#pragma once
#include <string>
#include <variant>

#include "runtime/core/Vector.h"

namespace rt {

class Entity;

/// The optional argument of an operation called by name (messages, timed calls, animation events,
/// UI actions).
using Value = std::variant<std::monostate, bool, int, float, std::string, Vec2, Vec3, Entity*>;

}  // namespace rt
