#pragma once
#include <string>

#include "runtime/core/EntityRef.h"

namespace rt {
class Animator;
class Entity;
}
class Player;

/// The level's character when `e` is its entity, else null.
Player* playerOf(const rt::Entity* e);
/// The level's character, or null when the level has none.
Player* levelPlayer();
/// The animator on `holder`, or on `own` when `holder` is not set; null when there is none.
rt::Animator* animatorOf(const rt::EntityRef& holder, rt::Entity& own);
/// Logs one error line naming `e` and what it lacks.
void logMisconfigured(const rt::Entity& e, const std::string& type, const std::string& what);
