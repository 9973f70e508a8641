#pragma once
#include <nlohmann/json.hpp>

namespace rt {
class World;
}

/// The session's part of a trace row: "state" (the GameState name, null without a session), then
/// the saved "coins", "lives", "darts", "levelHighest", "worldReached" and "deaths".
nlohmann::ordered_json sessionTraceFields(const rt::World& world);
