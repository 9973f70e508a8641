#pragma once
#include <vector>

#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"
#include "runtime/core/Layers.h"
#include "runtime/data/TemplateRef.h"

/// Calls minions onto the ground in front of its enemy, every few seconds of game time, never
/// more than `numberMinionMax` of them alive at once. Over a pit it looks again until it finds ground.
class EnemyCallMinion final : public rt::Behaviour {
public:
    // Configured.
    rt::TemplateRef minion;
    rt::LayerMask layerAsGround;
    float delayCallMin = 3;          ///< seconds between calls, at least
    float delayCallMax = 6;          ///< ... and at most
    float distanceMin = 1;           ///< units in front of the caller, at least
    float distanceMax = 3;           ///< ... and at most
    int numberMinionMax = 3;

    // Run-time state.
    float lastCallTime = 0;          ///< game time of the last minion placed
    bool isSpawning = false;         ///< a call looks for ground
    float delaySpawn = 0;            ///< seconds the next call waits
    std::vector<rt::EntityRef> listEnemy;  ///< the minions called, the gone ones dropped at each call

    void awake() override;

    bool CanCallMinion() const;
    /// Places one minion on the ground ahead, or looks again 0.1 s later when there is none.
    void CallMinion(bool isFacingRight);
    /// Minions that still exist and are active.
    int liveMinions() const;

private:
    rt::Routine retryOverPit(bool isFacingRight);
    bool placeMinion(bool isFacingRight);
    void dropGoneMinions();
};
