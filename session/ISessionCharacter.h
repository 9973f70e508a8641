#pragma once
#include "runtime/core/Vector.h"

/// What the session asks of the level's character. The character behaviour implements it; the
/// session finds it among the scene's behaviours, so it needs no link to the character's code.
class ISessionCharacter {
public:
    virtual ~ISessionCharacter() = default;
    /// Lethal damage: the character dies where it stands.
    virtual void Kill() = 0;
    /// After a continue: full health, back at `point` (world units), blinking for a while.
    virtual void RespawnAt(rt::Vec2 point) = 0;
    /// The level is complete: stop and celebrate.
    virtual void GameFinish() = 0;
};
