#pragma once
#include "runtime/audio/AudioClip.h"
#include "runtime/core/Behaviour.h"
#include "runtime/data/TemplateRef.h"
#include "session/ICanTakeDamage.h"
#include "world/IPooledSpawner.h"

class CheckTargetHelper;

/// Hovers until its CheckTargetHelper finds the character, then follows it sideways dropping
/// bombs; the camera holds still from then until the helicopter is gone.
class HelicopterController final : public rt::Behaviour, public ICanTakeDamage, public IPooledSpawner {
public:
    // Configured.
    int health = 200;
    rt::TemplateRef bomb;                       ///< a Grenade
    float dropRate = 1.5f;                      ///< seconds between bombs
    const rt::AudioClip* soundDestroy = nullptr;
    float speed = 2;                            ///< units/s
    rt::TemplateRef explosionFX;

    // Run-time state.
    float lastDropTime = -999;                  ///< game time of the last bomb
    bool allowMoving = false;                   ///< it has found the character: following, camera held
    CheckTargetHelper* checkTargetHelper = nullptr;

    void awake() override;
    void preloadSpawns(SpawnSystemHelper& pool) const override;
    void update() override;
    void onDestroy() override;
    void TakeDamage(int damage, rt::Vec2 force, rt::Entity* instigator, rt::Vec3 hitPoint) override;

private:
    void lookForCharacter(const rt::Entity& character);
    void follow(const rt::Entity& character);
    void dropBomb();
    void holdCamera(bool hold);
    bool holdsCamera_ = false;
};
