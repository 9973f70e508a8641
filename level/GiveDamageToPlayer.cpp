#include "level/GiveDamageToPlayer.h"

#include "player/Player.h"
#include "runtime/core/Entity.h"
#include "runtime/physics/Collider.h"

void GiveDamageToPlayer::onTriggerStay(rt::Collider& other) {
    Player* player = other.entity().get<Player>();
    if (!player || !player->isPlaying) return;
    const float now = time().time;
    if (now < nextDamage + rateDamage) return;
    nextDamage = now;
    if (DamageToPlayer == 0) return;

    if (!player->isBlinking) {
        const rt::Vec2 at = player->entity().position().xy();
        const rt::Vec2 self = entity().position().xy();
        player->velocity = {at.x >= self.x ? pushPlayerBack.x : -pushPlayerBack.x,
                            player->velocity.y >= 0 ? -pushPlayerBack.y : pushPlayerBack.y, 0};
    }
    player->TakeDamage(DamageToPlayer, {0, 0}, &entity(), {});
}
