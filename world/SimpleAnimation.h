#pragma once
#include <vector>

#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"
#include "runtime/render/Sprite.h"

/// A looping flip-book: shows its sprites one after another at a fixed rate.
class SimpleAnimation final : public rt::Behaviour {
public:
    rt::EntityRef ownerSpriteRenderer;  ///< entity of the renderer; its own when not set
    float ratePerSprite = 0.1f;         ///< game seconds per sprite
    std::vector<rt::Sprite> spriters;
    int currentPos = 0;                 ///< index of the next sprite shown

    /// Shows the next sprite (called by name every ratePerSprite seconds).
    void ChangeSprite();

    void start() override;
};
