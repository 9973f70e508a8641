/*
 * Moves the entity toward the session's character each update, faster with each mover that attach
 * has stacked; without a session or character it stays put.
 */
#include "world/Star.h"

#include "runtime/core/Entity.h"
#include "session/GameManager.h"

void Star::attach(rt::Entity& coin) {
    Star* star = coin.get<Star>();
    if (!star) star = &coin.add<Star>();
    star->setEnabled(true);
    ++star->movers;
}

void Star::update() {
    const GameManager* session = GameManager::Instance;
    const rt::Entity* character = session ? session->playerEntity() : nullptr;
    if (!character) return;
    const rt::Vec3 here = entity().position(), there = character->position();
    const rt::Vec3 gap = there - here;
    const float step = speed * static_cast<float>(movers) * time().deltaTime;
    const float distance = gap.length();
    // With speed 2, 3 movers and 0.02 s the step is 0.12; a gap no longer than that lands exactly,
    // which also avoids dividing by a zero distance.
    entity().setPosition(distance <= step ? there : here + gap * (step / distance));
}
