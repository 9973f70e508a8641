#pragma once
#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"

/// Shows the character's hit points: the fill's horizontal scale follows Health / maxHealth.
class HealthBar final : public rt::Behaviour {
public:
    rt::EntityRef forceGroundSprite;  ///< the fill, scaled about its own origin
    rt::EntityRef player;             ///< the character, found at the first frame

    void start() override;
    void update() override;
};
