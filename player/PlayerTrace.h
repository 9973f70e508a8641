#pragma once
#include <nlohmann/json.hpp>

namespace rt {
class World;
}

/// The trace's "player" object for the first live Player: position, velocity, grounded, health,
/// facing (+1/-1) and playing, numbers rounded to 4 decimals; null when there is none.
nlohmann::json playerTraceFields(rt::World& world);
