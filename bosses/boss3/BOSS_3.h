#pragma once
#include <vector>

#include "bosses/SimpleBoss.h"

class Player;

/// The great flying beast: it drifts between its points, swoops at the character on a timer and
/// flies back to a retreat point after each swoop or hit, pushing away whoever it touches.
class BOSS_3 final : public SimpleBoss {
public:
    // Configured.
    Clip attackSound = nullptr;
    float speedFly = 3;                       ///< units/s; patrols at half, retreats at twice this
    float speedAttack = 0;                    ///< units/s of the swoop; the level must set it
    float attackMin = 5;                      ///< seconds between swoops, at least
    float attackMax = 10;                     ///< seconds between swoops, at most
    std::vector<rt::EntityRef> PointBackUps;  ///< patrol and retreat points; they stay where the level put them
    int DamageToPlayer = 0;                   ///< of a touch; 0 only pushes
    float rateDamage = 0.2f;                  ///< seconds between two touches

    // Run-time state.
    rt::EntityRef pointBackUp;                ///< where it retreats to
    rt::EntityRef currentPatrolPoint;
    rt::EntityRef player;
    bool attack = false;                      ///< swooping
    bool backup = false;                      ///< retreating
    float oldPos = 0, currentPos = 0;         ///< x, for facing
    float nextDamage = -1e9f;                 ///< game time of the last touch

    /// Breaks off whatever it does and flies to a random retreat point.
    void BackUp();

    void start() override;
    void update() override;
    void onTriggerStay(rt::Collider& other) override;

protected:
    void begin() override;
    void afterHit(bool dead) override;

private:
    rt::Routine swoopTimer();
    /// Moves straight at `target` by `step`; true once within reach.
    bool flyTowards(rt::Vec2 target, float step);
    void faceTravel();
    rt::EntityRef randomPoint();
    rt::Vec2 pointOf(const rt::EntityRef& point) const;
    void push(Player& hero);
};
