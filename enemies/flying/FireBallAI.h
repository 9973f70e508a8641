#pragma once
#include "runtime/core/Behaviour.h"
#include "session/ICanTakeDamage.h"

/// A fire ball leaping from a pit along the path its template gives it, drawn head first: upside
/// down on the way down. Only the character's bullets put it out.
class FireBallAI final : public rt::Behaviour, public ICanTakeDamage {
public:
    bool isKillByProjectile = true;
    float oldY = 0;  ///< its height a frame ago

    void awake() override;
    void update() override;
    void TakeDamage(int damage, rt::Vec2 force, rt::Entity* instigator, rt::Vec3 hitPoint) override;
};
