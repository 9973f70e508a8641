/*
 * Takes a snapshot of the player's motion and state as a JSON object, rounded so that traces stay
 * short and comparable.
 */
#include "player/PlayerTrace.h"

#include <cmath>

#include "player/Player.h"
#include "runtime/core/Entity.h"
#include "runtime/core/World.h"

namespace {

// Widened to double before scaling: 1.23456 becomes 12345.6, rounds to 12346 and comes out as
// 1.2346.
double rounded(float v) { return std::round(static_cast<double>(v) * 10000.0) / 10000.0; }

}  // namespace

nlohmann::json playerTraceFields(rt::World& world) {
    const Player* p = world.findObjectOfType<Player>();
    // The null pointer converts to a JSON null.
    if (!p) return nullptr;
    const rt::Vec3 at = p->entity().position();
    return {{"x", rounded(at.x)},          {"y", rounded(at.y)},
            {"vx", rounded(p->velocity.x)}, {"vy", rounded(p->velocity.y)},
            {"grounded", p->isGrounded()},  {"health", p->Health},
            {"facing", p->isFacingRight ? 1 : -1}, {"playing", p->isPlaying}};
}
