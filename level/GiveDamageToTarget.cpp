/*
 * Deals damage to whatever damageable thing lies on the chosen layer, then rests. Enter and stay
 * contacts both run through touch, which first ends an expired rest, then filters the collider,
 * and finally pushes and damages. The rest belongs to this damager, not to each target.
 */
#include "level/GiveDamageToTarget.h"

#include <algorithm>

#include "level/HazardPush.h"
#include "player/Player.h"
#include "runtime/core/Entity.h"
#include "runtime/physics/Collider.h"
#include "session/GameManager.h"
#include "session/ICanTakeDamage.h"

void GiveDamageToTarget::touch(rt::Collider& other) {
    const float now = time().time;
    if (isWorked && repeatDamage && now >= restsUntil_) isWorked = false;
    if (isWorked) return;
    // This looks at the session's character, not at the collider, so in FallTo mode a rising
    // character also spares other targets.
    if (deadDamageToPlayer == FallTo && isPlayerRising()) return;
    if (!targetLayer.contains(other.entity().layer()) || Damage == 0) return;
    auto* target = other.entity().get<ICanTakeDamage>();
    if (!target) return;

    isWorked = true;
    restsUntil_ = now + damageRate;
    rt::Entity* instigator = Owner ? Owner.get() : &entity();
    // The push goes first: the hit starts the character's invulnerability, which ignores pushes.
    if (Player* player = other.entity().get<Player>()) player->SetForce(hazardPush(*player, entity(), pushTargetForce), false);
    target->TakeDamage(Damage, {0, 0}, instigator, contactPoint(other));
}

bool GiveDamageToTarget::isPlayerRising() const {
    const rt::Entity* hero = GameManager::Instance ? GameManager::Instance->playerEntity() : nullptr;
    const Player* player = hero ? hero->get<Player>() : nullptr;
    return player && player->velocity.y > 0;
}

rt::Vec3 GiveDamageToTarget::contactPoint(const rt::Collider& other) const {
    const rt::Bounds2D theirs = other.bounds();
    const rt::Collider* own = entity().get<rt::Collider>();
    if (!own) return {theirs.center(), 0};
    const rt::Bounds2D mine = own->bounds();
    // The overlap runs from the larger minimum to the smaller maximum: x spans 0 to 4 and 3 to 7
    // share 3 to 4, giving 3.5.
    const rt::Vec2 low{std::max(mine.min.x, theirs.min.x), std::max(mine.min.y, theirs.min.y)};
    const rt::Vec2 high{std::min(mine.max.x, theirs.max.x), std::min(mine.max.y, theirs.max.y)};
    return {(low + high) * 0.5f, 0};
}
