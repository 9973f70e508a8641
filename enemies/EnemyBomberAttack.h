#pragma once
#include "runtime/audio/AudioClip.h"
#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"
#include "runtime/core/Layers.h"
#include "runtime/data/TemplateRef.h"

class Enemy;

/// A walking bomb: armed by its owner, it blinks once the character comes within `checkRadius`,
/// then blows up with its enemy. However it goes, it explodes exactly once.
class EnemyBomberAttack final : public rt::Behaviour {
public:
    // Configured.
    rt::LayerMask targetPlayer;
    rt::EntityRef checkPoint;          ///< centre of the proximity test; this entity when not set
    float checkRadius = 2;             ///< units
    rt::TemplateRef enemyBomb;         ///< a Miner, laid and set off where the bomber stands
    int damageMax = 100;
    float damageRadius = 5;            ///< units
    float delayBlowUp = 1;             ///< seconds of blinking
    const rt::AudioClip* soundActiveBomb = nullptr;

    // Run-time state.
    bool allowCheckTarget = false;     ///< armed
    bool isBlowingUp = false;          ///< blinking
    bool isBlewUp = false;             ///< exploded
    Enemy* ownerEnemy = nullptr;

    void awake() override;
    /// Looks for the character while armed.
    void update() override;

    /// Arms the proximity check (the owner's attack check, every frame); once it found the
    /// character it stays disarmed.
    void Attack() { allowCheckTarget = !triggered_; }
    /// Lays the bomb and sets it off, the first time only.
    void BlowUp();

private:
    rt::Routine blowUpAfterBlinking();
    void layBomb();

    bool triggered_ = false;           // the character came close: the check is spent
};
