#pragma once
#include <vector>

#include "bosses/AttackOrder.h"
#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"

class BOSS_1;

/// The boss's attack order: for ever, the next group's pause, then one of its attacks at random
/// once the boss sees the character and is not punching, waiting for the attack to end.
class Boss1AttackOrder final : public rt::Behaviour {
public:
    // Configured.
    rt::EntityRef BossTarget;                ///< the boss's entity; this entity when not set
    std::vector<AttackOrder> attackOrders;

    // Run-time state.
    int current = 0;

    /// (Re)starts the order.
    void Play();

    void onEnable() override;

private:
    rt::Routine attackCo();
    rt::Routine run(Attacks attack);
    BOSS_1* boss() const;

    rt::RoutineId attackCoWork_;
};
