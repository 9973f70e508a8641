/*
 * Finds the character once, then scales the fill each frame by its share of hit points: 30 of 120
 * gives 0.25.
 */
#include "player/HealthBar.h"

#include "player/Player.h"
#include "runtime/core/Entity.h"
#include "runtime/core/World.h"

void HealthBar::start() {
    if (const Player* character = world().findObjectOfType<Player>()) player = &character->entity();
}

void HealthBar::update() {
    rt::Entity* fill = forceGroundSprite.get();
    rt::Entity* character = player.get();
    const Player* hero = character ? character->get<Player>() : nullptr;
    // A maximum of zero would divide by zero.
    if (!fill || !hero || hero->maxHealth <= 0) return;
    const float share = static_cast<float>(hero->Health) / static_cast<float>(hero->maxHealth);
    fill->setLocalScale(rt::Vec3{share, 1, 1});
}
