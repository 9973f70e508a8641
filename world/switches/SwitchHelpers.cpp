/*
 * Finds the level's character and a switch's animator, giving null at a missing link so that
 * callers test just one pointer.
 */
#include "world/switches/SwitchHelpers.h"

#include "player/Player.h"
#include "runtime/anim/Animator.h"
#include "runtime/core/Entity.h"
#include "runtime/core/Log.h"
#include "session/GameManager.h"

Player* levelPlayer() {
    rt::Entity* e = GameManager::Instance ? GameManager::Instance->playerEntity() : nullptr;
    return e ? e->get<Player>() : nullptr;
}

Player* playerOf(const rt::Entity* e) {
    Player* player = levelPlayer();
    // A null `e` gives null too, as it can't equal the address of the character's entity.
    return player && e == &player->entity() ? player : nullptr;
}

rt::Animator* animatorOf(const rt::EntityRef& holder, rt::Entity& own) {
    rt::Entity* e = holder ? holder.get() : &own;
    return e ? e->get<rt::Animator>() : nullptr;
}

void logMisconfigured(const rt::Entity& e, const std::string& type, const std::string& what) {
    rt::Log::error(type + " \"" + e.name() + "\": " + what + "; it does nothing");
}
