#include "player/GroundedFeet.h"

#include <algorithm>
#include <cmath>

#include "player/Controller2D.h"
#include "runtime/core/Entity.h"
#include "runtime/core/Time.h"
#include "runtime/core/World.h"
#include "runtime/physics/BoxCollider2D.h"
#include "runtime/physics/Physics.h"

namespace {

constexpr float kDegToRad = 0.017453292f;
constexpr float kClimbSlack = 0.1f;  // world units a climbing box may ride above the slope
constexpr float kSettleTime = 0.1f;  // seconds for the feet to reach or leave the ground after a landing or a jump

}  // namespace

void GroundedFeet::start() {
    controller_ = entity().get<Controller2D>();
    if (controller_ && controller_->boxcollider) restOffsetY_ = controller_->boxcollider->offset.y;
}

void GroundedFeet::lateUpdate() {
    if (!controller_ || !controller_->boxcollider) return;
    const float target = controller_->collisions.below ? gapUnderMiddle() : 0.0f;
    // Walking onto or off a slope changes the gap a little each frame; only a landing or a jump
    // changes it at once, and then the feet settle over a moment instead of jumping.
    const float most = std::tan(controller_->maxClimbAngle * kDegToRad) * 0.5f * controller_->boxcollider->size.x;
    const float step = most / kSettleTime * time().deltaTime;
    setDrop(std::clamp(target, drop_ - step, drop_ + step));
}

float GroundedFeet::gapUnderMiddle() {
    rt::Physics* physics = world().system<rt::Physics>();
    rt::Vec2 min, max;  // the box after the move, inside its skin
    if (!physics || !controller_->innerBounds(min, max)) return 0;
    const float skin = RaycastController::skinWidth;
    // Ground under the middle within what the steepest slope explains (a climbing box rides a
    // little higher): nearer than that, it is a slope the box rests on a corner of, not a drop.
    const float reach = std::tan(controller_->maxClimbAngle * kDegToRad) * (0.5f * (max.x - min.x) + skin) + kClimbSlack;
    physics->raycastAll({0.5f * (min.x + max.x), min.y}, {0, -1}, reach, controller_->collisionMask, hits_);
    for (const rt::RaycastHit& hit : hits_)
        if (&hit.collider->entity() != &entity()) return std::max(hit.distance - skin, 0.0f);
    return 0;
}

void GroundedFeet::setDrop(float drop) {
    if (drop == drop_) return;
    rt::BoxCollider2D& box = *controller_->boxcollider;
    const float change = drop - drop_;
    drop_ = drop;
    box.offset.y = restOffsetY_ + drop_ / std::fabs(entity().localScale().y);
    box.refresh();
    entity().translate({0, -change, 0});
}
