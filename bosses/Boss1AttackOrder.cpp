/*
 * Drives BOSS_1 through its configured attack groups in a loop. Play starts the attackCo Routine,
 * which picks an attack from the current group and hands it to run. That starts the attack on the
 * boss and, in most cases, watches the flag the attack raises, so a flag that stays up holds the
 * whole order.
 */
#include "bosses/Boss1AttackOrder.h"

#include "bosses/BOSS_1.h"
#include "runtime/core/Entity.h"
#include "runtime/core/Log.h"
#include "runtime/core/Random.h"
#include "session/GameManager.h"

namespace {

// The flag is taken by reference so the loop sees the boss change it; a copy would never change.
// The boss must outlive the wait.
rt::Routine waitWhile(const bool& flag) {
    co_await rt::nextFrame();  // the attack raises its flag within the frame it starts
    while (flag) co_await rt::nextFrame();
}

}  // namespace

void Boss1AttackOrder::onEnable() {
    if (!BossTarget) BossTarget = rt::EntityRef(&entity());
}

BOSS_1* Boss1AttackOrder::boss() const { return BossTarget ? BossTarget->get<BOSS_1>() : nullptr; }

void Boss1AttackOrder::Play() {
    // Stops the earlier loop so two never run at once. current is kept, so a restart goes on from
    // the same group.
    if (attackCoWork_) stopRoutine(attackCoWork_);
    if (attackOrders.empty()) {
        rt::Log::error("Boss1AttackOrder \"" + entity().name() + "\" has no attack groups");
        return;
    }
    attackCoWork_ = startRoutine(attackCo());
}

rt::Routine Boss1AttackOrder::attackCo() {
    for (;;) {
        BOSS_1* b = boss();
        if (!b) co_return;
        const AttackOrder& group = attackOrders[static_cast<size_t>(current)];
        co_await rt::seconds(random().range(group.delayMin, group.delayMax));
        while (!b->isPlayerInRange || b->isMeleeAttacking) co_await rt::nextFrame();
        while (b->isDead || !GameManager::sessionPlaying()) co_await rt::endOfFrame();
        if (!group.attackRandomList.empty()) {
            const auto pick = static_cast<size_t>(random().range(0, static_cast<int>(group.attackRandomList.size())));
            co_await run(group.attackRandomList[pick]);
        }
        // Wraps round: with three groups the order is 0, 1, 2, 0. An empty group still costs its
        // pause.
        current = (current + 1) % static_cast<int>(attackOrders.size());
    }
}

rt::Routine Boss1AttackOrder::run(Attacks attack) {
    BOSS_1& b = *boss();
    switch (attack) {
    case Attacks::Disappear: b.DisappearShowAction(); co_await waitWhile(b.disapearing); break;
    // This attack raises no flag to watch, so a fixed second stands in for its length.
    case Attacks::ThrowStone: b.ThrowStoneCoAction(); co_await rt::seconds(1); break;
    case Attacks::SpeedAttack: b.SpeedAttackCoAction(); co_await waitWhile(b.isAttackSpeed); break;
    case Attacks::SuperAttack: b.SuperAttackCoAction(); co_await waitWhile(b.isSuperAttacking); break;
    case Attacks::FallingObjAttack: b.FallingObjectAttackCoAction(); co_await waitWhile(b.isFallingObjectAttack); break;
    case Attacks::FlyingAttack: b.FlyingAttackCoAction(false, false); co_await waitWhile(b.isFlyingAttack); break;
    case Attacks::FlyingThrow: b.FlyingAttackCoAction(true, false); co_await waitWhile(b.isFlyingAttack); break;
    case Attacks::FlyingSpreadBullet: b.FlyingAttackCoAction(false, true); co_await waitWhile(b.isFlyingAttack); break;
    case Attacks::TornadoAttack: b.TORNADOAttackCoAction(); co_await waitWhile(b.isTornadoAttacking); break;
    case Attacks::Boomerang: b.BoomerangAttackCoAction(); co_await waitWhile(b.isBoomerangeAttacking); break;
    case Attacks::None: break;
    }
}
