/*
 * Looks at a box each frame and tells its pulley only when the box changes between empty and
 * occupied. A falling object counts as soon as it is hit; otherwise the character must be
 * standing.
 */
#include "world/switches/TruckleTrigger.h"

#include <string_view>

#include "player/Player.h"
#include "runtime/core/Entity.h"
#include "runtime/core/TypeInfo.h"
#include "runtime/core/World.h"
#include "runtime/physics/Collider.h"
#include "runtime/physics/Physics.h"
#include "world/switches/SwitchHelpers.h"
#include "world/switches/TruckleController.h"

namespace {

// Falling objects live with the collapsing platforms; they are known here by their registered name.
bool carriesFallingObject(const rt::Entity& e) {
    for (const auto& b : e.behaviours())
        if (b->type() && std::string_view(b->type()->name) == "SimpleGravityObject") return true;
    return false;
}

}  // namespace

void TruckleTrigger::start() {
    if (!controller()) logMisconfigured(entity(), "TruckleTrigger", "needs its truckleController (an entity with a TruckleController)");
}

TruckleController* TruckleTrigger::controller() const {
    return truckleController ? truckleController->get<TruckleController>() : nullptr;
}

// `object` is written only when something is hit, so the caller has to set it to false first.
bool TruckleTrigger::occupied(bool& object) const {
    rt::Physics* physics = world().system<rt::Physics>();
    if (!physics) return false;
    const rt::Vec2 at = entity().position().xy();
    const rt::Collider* hit = physics->overlapBox(at + offset, checkSize, 0, detectLayer);
    if (!hit) return false;
    object = carriesFallingObject(hit->entity());
    const Player* player = levelPlayer();
    // Being grounded and higher than this entity rules out a character jumping past or standing
    // below.
    const bool playerOnTop = player && player->isGrounded() && player->entity().position().y > at.y;
    return object || playerOnTop;
}

void TruckleTrigger::update() {
    TruckleController* pulley = controller();
    if (!pulley) return;
    bool object = false;
    const bool now = occupied(object);
    // Without this the pulley would get PlayerLeave every empty frame, which clears `isLimited`
    // and would keep it from resting.
    if (now == detected) return;
    detected = now;
    if (now)
        pulley->PlayerStandOn(pos == TRUCKLEPOS::RIGHT, object);
    else
        pulley->PlayerLeave();
}
