#pragma once
#include "enemies/EnemyAI.h"

namespace rt {
class Animator;
}

/// A walker that withdraws into its shell when one hit is left and comes out with all its hits
/// back after `timeBackToAlive` seconds, unless a hit in the shell kills it first.
class MonsterSnail final : public EnemyAI {
public:
    // Configured.
    rt::EntityRef anim;              ///< its animator; this entity's when not set
    float timeBackToAlive = 3;       ///< seconds in the shell

    void awake() override;
    void HitEvent() override;
    void Dead() override;
    void OnRespawn() override;

private:
    rt::Routine BackToAliveCo(float time);
    void setHit(bool inShell);

    rt::Animator* animator_ = nullptr;
};
