/*
 * Gives an enemy a timed melee strike. Action opens a swing by noting the time and clearing
 * landed_, Check4Hit deals the damage, and EndCheck4Hit schedules the end of the attack. Action
 * must come before Check4Hit, or the strike is ignored as already spent.
 */
#include "enemies/EnemyMeleeAttack.h"

#include "runtime/core/Entity.h"
#include "runtime/core/Time.h"
#include "runtime/core/World.h"
#include "runtime/physics/Collider.h"
#include "runtime/physics/Physics.h"
#include "session/ICanTakeDamage.h"
#include "session/SoundManager.h"

namespace {
constexpr float kEndAttackDelay = 1;  // seconds after the strike's end before another may begin
}

bool EnemyMeleeAttack::AllowAction() const { return time().time - lastShoot > meleeRate; }

bool EnemyMeleeAttack::CheckPlayer(bool isFacingRight) const {
    rt::Physics* physics = world().system<rt::Physics>();
    if (!physics) return false;
    const rt::Vec2 ahead{isFacingRight ? 1.0f : -1.0f, 0};
    return static_cast<bool>(physics->raycast(pointOf(checkPoint), ahead, detectDistance, targetPlayer));
}

void EnemyMeleeAttack::Action() {
    lastShoot = time().time;
    isAttacking = true;
    landed_ = false;
}

// The swing is spent before the circle is tested, so a miss uses it up too and repeated calls in
// one swing hurt and sound once. The cast has zero length, which tests the circle where it stands.
void EnemyMeleeAttack::Check4Hit() {
    if (landed_) return;
    landed_ = true;
    if (rt::Physics* physics = world().system<rt::Physics>()) {
        const rt::RaycastHit hit = physics->circlecast(pointOf(meleePoint), meleeAttackZone, {0, 0}, 0, targetPlayer);
        if (hit)
            if (auto* target = hit.collider->entity().get<ICanTakeDamage>())
                target->TakeDamage(meleeDamage, {0, 0}, &entity(), rt::Vec3(hit.point, 0));
    }
    SoundManager::PlaySfx(soundAttacks);
}

void EnemyMeleeAttack::EndCheck4Hit() {
    // Dropping the pending call first makes a repeated EndCheck4Hit restart the one second wait.
    cancelInvoke();
    invoke("EndAttack", kEndAttackDelay);
}

rt::Vec2 EnemyMeleeAttack::pointOf(const rt::EntityRef& point) const {
    return (point ? point->position() : entity().position()).xy();
}
