/*
 * Turns enemies' requests for effects and shots into objects taken from SpawnSystemHelper; both
 * calls quietly do nothing when the template or the helper is absent.
 */
#include "enemies/EnemyPool.h"

#include "player/weapons/Projectile.h"
#include "runtime/core/Entity.h"
#include "world/SpawnSystemHelper.h"

void EnemyPool::place(rt::TemplateRef fx, rt::Vec2 at) {
    if (fx && SpawnSystemHelper::instance) SpawnSystemHelper::instance->GetNextObject(fx, at, true);
}

void EnemyPool::shoot(rt::TemplateRef shot, rt::Vec2 at, rt::Entity& owner, rt::Vec2 direction, int damage, float speed) {
    if (!shot || !SpawnSystemHelper::instance) return;
    rt::Entity* e = SpawnSystemHelper::instance->GetNextObject(shot, at, false);
    Projectile* p = e ? e->get<Projectile>() : nullptr;
    // A copy without a Projectile is left as the helper returned it, never switched on here.
    if (!p) return;
    e->setActive(true);
    p->Initialize(&owner, direction, {0, 0}, false, false, damage, speed);
}
