/*
 * Hands the spring to Physics when enabled and asks for its removal when disabled.
 */
#include "runtime/physics/SpringJoint2D.h"

#include "runtime/physics/Physics.h"

namespace rt {

void SpringJoint2D::onEnable() {
    if (Physics* p = Physics::find(*this, "SpringJoint2D")) p->addSpring(*this);
}

void SpringJoint2D::onDisable() {
    if (physics_) physics_->removeSpring(*this);
}

}  // namespace rt
