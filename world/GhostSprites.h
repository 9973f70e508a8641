#pragma once
#include <vector>

#include "runtime/core/Behaviour.h"
#include "runtime/core/Color.h"
#include "runtime/core/EntityRef.h"
#include "runtime/core/Vector.h"

namespace rt {
class SpriteRenderer;
}

/// An after-image trail: while allowed, copies of a sprite are dropped along the way every few
/// frames, fading from newest to oldest. Our renderers have no materials: a "material" is a tint
/// multiplied into a ghost's colour, and a fully transparent one is an empty slot.
class GhostSprites final : public rt::Behaviour {
public:
    // Configured.
    rt::EntityRef spriteRenderer;           ///< entity of the renderer to copy; its own when not set
    int trailSize = 20;                     ///< ghosts at most
    int spacing = 0;                        ///< frames between ghosts
    rt::Color color{1, 1, 1, 100.0f / 255.0f};
    std::vector<rt::Color> ghostMaterial;   ///< tints spread along the trail, oldest first
    int ghostSpriteSortingOrder = 0;
    bool renderOnMotion = false;            ///< no new ghosts while the rigid body stands still
    bool colorAlphaOverride = false;
    float alphaFluctuationOverride = 0;     ///< the newest ghost's alpha when overriding
    int alphaFluctuationDivisor = 0;        ///< alpha steps along the trail when overriding

    // Run-time state.
    bool allowGhost = false;                ///< the trail runs while true (off when it starts)
    int spacingCounter = 0;
    rt::EntityRef character;                ///< entity of the renderer actually copied
    std::vector<rt::EntityRef> ghostList;   ///< oldest first
    bool hasRigidBody2D = false;
    int zAnchor = 0;                        ///< -1 at or in front of the main camera, else +1
    float alpha = 0;                        ///< the newest ghost's alpha, from `color` when it starts
    bool killSwitch = false;
    int spriteSorting = 0;

    /// Guarded setters: a trail of at least 2, a spacing of 0 to 20 frames.
    void TrailSize(int value);
    void Spacing(int value);

    /// Shortens the trail to 2 ghosts.
    void ClearTrail();
    /// Ends the trail for good and removes every ghost.
    void KillSwitchEngage();
    void AddToMaterialList(rt::Color material);
    /// `materials` without its empty slots.
    static std::vector<rt::Color> TruncateMaterialList(const std::vector<rt::Color>& materials);
    void DeleteMaterials();
    /// Drops a ghost at `position`, unless the body stands still under renderOnMotion and
    /// `allowPositionOverride` is false: then the oldest ghost goes instead.
    void Populate(rt::Vec3 position, bool allowPositionOverride);

    void start() override;
    void update() override;
    void onDestroy() override;

private:
    rt::SpriteRenderer* copied() const;
    rt::Color ownMaterial() const;
    bool standingStill() const;
    void updateZAnchor();
    void recolour();
    void removeOldest();
    void removeAll();
};
