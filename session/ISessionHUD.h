#pragma once

/// What the character's weapons tell the level's HUD. The HUD implements it; weapons find it among
/// the scene's behaviours, so they need no link to the menus' code.
class ISessionHUD {
public:
    virtual ~ISessionHUD() = default;
    /// A dart throw found no darts left.
    virtual void DartsEmpty() = 0;
    /// A grenade throw found no grenades left.
    virtual void GrenadesEmpty() = 0;
};
