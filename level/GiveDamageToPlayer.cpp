/*
 * Turns contact with the playing character into either a stomp, which bounces the character and
 * damages this entity, or a hit, which pushes and damages the character. Both outcomes share one
 * cooldown, so touch settles the timing first and then asks isOnHead which applies. Dead or absent
 * characters leave the cooldown untouched.
 */
#include "level/GiveDamageToPlayer.h"

#include "level/HazardPush.h"
#include "player/Player.h"
#include "runtime/core/Entity.h"
#include "runtime/core/World.h"
#include "runtime/data/Instantiate.h"
#include "runtime/physics/Collider.h"
#include "session/ICanTakeDamage.h"

void GiveDamageToPlayer::touch(rt::Collider& other) {
    Player* player = other.entity().get<Player>();
    if (!player || !player->isPlaying) return;
    const float now = time().time;
    // Despite its name, nextDamage is the time of the last counted contact: with rateDamage 0.2,
    // one at 10.0 blocks others until 10.2.
    if (now < nextDamage + rateDamage) return;
    nextDamage = now;
    if (canBeKillOnHead && isOnHead(*player)) {
        stomp(*player);
        return;
    }
    if (DamageToPlayer == 0) return;
    hurt(*player);
}

bool GiveDamageToPlayer::isOnHead(const Player& player) const {
    const rt::Entity* head = headPoint ? headPoint.get() : &entity();
    return player.entity().position().y > head->position().y;
}

void GiveDamageToPlayer::stomp(Player& player) {
    if (!player.isBlinking) player.velocity = {pushPlayerBeJumpOn.x, pushPlayerBeJumpOn.y, 0};
    if (auto* target = entity().get<ICanTakeDamage>()) target->TakeDamage(damageOnHead, {0, 0}, &entity(), {});
}

void GiveDamageToPlayer::hurt(Player& player) {
    if (!player.isBlinking) player.velocity = rt::Vec3(hazardPush(player, entity(), pushPlayerBack), 0);
    player.TakeDamage(DamageToPlayer, {0, 0}, &entity(), {});
    if (!isDestroyWhenHitPlayer) return;
    if (DestroyFx)
        if (rt::Entity* fx = rt::instantiateOrLog(world(), *DestroyFx, nullptr, rt::Vec3(entity().position().xy(), 0)))
            fx->setEulerAngles({0, 0, 0});
    world().destroy(entity());
}
