#pragma once
#include "runtime/core/EntityRef.h"

namespace rt {
class Entity;
}

/// What every boss does with a hit's damage and, once dead, with its body.
class BossBody {
public:
    /// Takes `damage` off `currentHealth` and shows what is left on the floating bar, when there is
    /// one; true when the hit was the last the boss could take.
    static bool takeHit(int damage, int& currentHealth, int health, const rt::EntityRef& healthBar);
    /// Switches off the boss's box and circle colliders: nothing hits or touches a dead boss.
    static void disableColliders(rt::Entity& boss);
};
