/*
 * Spends a grenade from the stock, spawns it at the throw point and launches it with one force and
 * a spin. The sign of the character's x scale decides the side, and its Player supplies the run
 * speed. start() must run first, because it fills the stock and finds the Player.
 */
#include "player/weapons/PlayerGrenade.h"

#include <algorithm>
#include <cmath>

#include "player/Player.h"
#include "player/weapons/Grenade.h"
#include "runtime/anim/Animator.h"
#include "runtime/core/Entity.h"
#include "runtime/core/World.h"
#include "runtime/physics/Rigidbody2D.h"
#include "session/ISessionHUD.h"

namespace {
constexpr float kRunBonus = 0.3f;              // extra force per unit of run speed fraction
constexpr float kSpinTorque = 0.8f * 10;       // newton-metres
const rt::Vec2 kThrowDirection{0.8f, 0.6f};    // (1, 0.75) normalised
constexpr float kDegreesPerRadian = 57.2957795f;
}  // namespace

void PlayerGrenade::start() {
    player_ = entity().get<Player>();
    grenadeRemaining = maxGrenade;
    Grenade::Preload(grenade);
}

void PlayerGrenade::ThrowGrenade() {
    if (!grenade) return;
    if (grenadeRemaining <= 0) {
        if (auto* hud = world().findObjectOfType<ISessionHUD>()) hud->GrenadesEmpty();
        return;
    }
    grenadeRemaining -= 1;
    if (auto* anim = entity().get<rt::Animator>(); anim && anim->hasParameter("throw")) anim->setTrigger("throw");
    const rt::Entity* from = throwPoint ? throwPoint.get() : &entity();
    rt::Entity* thrown = Grenade::Spawn(world(), grenade, from->position());
    if (!thrown) return;
    if (auto* g = thrown->get<Grenade>()) g->Init(grenade_damage, grenade_radius, false, false, -1);
    // A scale of exactly 0 counts as facing right. Only x is mirrored, so the throw is about 37°
    // to the right and about 143° to the left.
    const float facing = entity().localScale().x >= 0 ? 1.f : -1.f;
    const rt::Vec2 direction{kThrowDirection.x * facing, kThrowDirection.y};
    thrown->setEulerAngles({0, 0, std::atan2(direction.y, direction.x) * kDegreesPerRadian});
    auto* body = thrown->get<rt::Rigidbody2D>();
    if (!body) return;
    // Standing still gives 600 with the default throwForce; half of moveSpeed gives 600 * (1 + 0.3
    // * 0.5) = 690. A zero moveSpeed or no Player counts as standing, which avoids dividing by
    // zero.
    const float runFraction = player_ && player_->moveSpeed != 0 ? std::fabs(player_->velocity.x / player_->moveSpeed) : 0;
    body->addForce(direction * (throwForce * (1 + kRunBonus * runFraction)));
    body->addTorque(facing * kSpinTorque);
}

void PlayerGrenade::AddGrenade(int amount) { grenadeRemaining = std::min(grenadeRemaining + amount, maxGrenade); }
