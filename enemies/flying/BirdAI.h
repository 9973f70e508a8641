#pragma once
#include <string>

#include "enemies/EnemyAI.h"

namespace rt {
class Animator;
}

/// A flying patroller that, once its detector sees the character, dives straight at it; a lethal
/// hit drops it at once.
class BirdAI final : public EnemyAI {
public:
    // Configured.
    bool chasePlayer = true;            ///< may start chasing
    float chaseSpeed = 3;               ///< units/s
    float offsetPlayerY = 0.5f;         ///< units above the character's position it aims at
    float finishDistance = 0.5f;        ///< units: this close it holds still
    std::string hitEventName = "n/a";   ///< animation trigger on a hit; "n/a" for none
    std::string deadEventName = "n/a";  ///< ... on death

    // Run-time state.
    rt::Animator* animator = nullptr;
    bool isChasing = false;
    float _directionFace = 1;

    void awake() override;
    /// Dives at the character while chasing, else walks (flies) as its base does.
    void lateUpdate() override;
    void HitEvent() override;
    void Dead() override;

private:
    void chase(rt::Vec3 character);
    void trigger(const std::string& name);
};
