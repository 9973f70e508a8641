/*
 * Launches a piece with random velocity and spin in awake, then counts two timers down in update.
 * One turns the collider back on; the other starts the fade, which ends by destroying the entity.
 */
#include "world/BlockDestroyEffect.h"

#include "runtime/core/Entity.h"
#include "runtime/core/Random.h"
#include "runtime/core/World.h"
#include "runtime/physics/Collider.h"
#include "runtime/physics/Rigidbody2D.h"
#include "runtime/render/SpriteRenderer.h"

namespace {

constexpr float kFadePerFrame = 0.05f;  // share of the alpha lost each frame once it fades
constexpr float kGoneAlpha = 0.05f;

}  // namespace

void BlockDestroyEffect::awake() {
    rig = entity().get<rt::Rigidbody2D>();
    col = entity().get<rt::Collider>();
    rend = entity().get<rt::SpriteRenderer>();
    if (col) col->setEnabled(false);
    if (rend) color = rend->color;
    if (!rig) return;
    rig->setVelocity({random().range(forceMin.x, forceMax.x), random().range(forceMin.y, forceMax.y)});
    rig->addTorque(random().range(torqueMin, torqueMax));
}

void BlockDestroyEffect::update() {
    const float dt = time().deltaTime;
    timeToLive -= dt;
    delayToCollision -= dt;
    if (delayToCollision <= 0 && col) col->setEnabled(true);
    if (timeToLive <= 0) fade();
}

void BlockDestroyEffect::fade() {
    // Takes a share of what is left, so the steps shrink: 1, 0.95, 0.9025 and so on. From 1 it
    // falls below kGoneAlpha on the 59th frame, about a second at 60 frames per second.
    alpha -= kFadePerFrame * alpha;
    if (rend) rend->color = color.withAlpha(alpha);
    if (alpha < kGoneAlpha) world().destroy(entity());
}
