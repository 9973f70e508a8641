#pragma once
#include "bosses/SimpleBoss.h"

/// The stone-throwing giant: it stands where the level put it, turns to face the character and,
/// once started, throws a stone every `MinAttackTime` to `MaxAttackTime` seconds.
class BOSS_2 final : public SimpleBoss {
public:
    // Configured.
    Clip throwSound = nullptr;
    rt::TemplateRef Stone;           ///< the thrown stone (pooled); its own behaviour flies and hurts
    rt::EntityRef attackPoint;       ///< where stones leave the hand; the boss's own place when not set
    float MinAttackTime = 2;         ///< seconds
    float MaxAttackTime = 4;         ///< seconds

    /// The throw's key frame: one stone from `attackPoint` at the character.
    void ThrowStone();

    void start() override;
    void update() override;

protected:
    void begin() override;
    void afterHit(bool dead) override;

private:
    rt::Routine attack();
    float nextDelay();
};
