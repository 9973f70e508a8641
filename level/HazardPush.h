#pragma once
#include "player/Player.h"
#include "runtime/core/Entity.h"

/// The push a hazard gives the character it hurts: `push.x` away from the hazard (rightwards when
/// level with it), `push.y` against the character's vertical motion (down unless it falls).
inline rt::Vec2 hazardPush(const Player& player, const rt::Entity& hazard, rt::Vec2 push) {
    const bool rightOfHazard = player.entity().position().x >= hazard.position().x;
    return {rightOfHazard ? push.x : -push.x, player.velocity.y >= 0 ? -push.y : push.y};
}
