#include "enemies/strange/DeadBody.h"

#include "runtime/core/Entity.h"
#include "runtime/physics/Rigidbody2D.h"

namespace {
constexpr float kBodyGravity = 2;  // gravity scale of the falling body
constexpr float kBodyHop = 5;      // units/s up as it goes
}  // namespace

void dropDeadBody(rt::Entity& enemy) {
    auto* body = enemy.get<rt::Rigidbody2D>();
    if (!body) body = &enemy.add<rt::Rigidbody2D>();
    body->gravityScale = kBodyGravity;
    body->applySettings();
    body->setBodyType(rt::RigidbodyType2D::Dynamic);
    body->setVelocity({0, kBodyHop});
}
