#pragma once
#include <string>
#include <vector>

#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"
#include "runtime/core/Vector.h"
#include "runtime/render/Sprite.h"

/// A pooled one-shot effect: each activation it takes a random size and sprite and deactivates
/// itself once its clip has played.
class AnimDisableAuto final : public rt::Behaviour {
public:
    rt::EntityRef anim;                     ///< entity of the animator; its own when not set
    std::string clipName = "clipTrigger";   ///< the clip whose length the effect lives
    rt::Vec2 minScale{0.5f, 0.5f};
    rt::Vec2 maxScale{1, 1};
    std::vector<rt::Sprite> RandomSprite;
    rt::EntityRef SpriteRandom;             ///< entity of the sprite renderer that shows a random sprite
    rt::Vec3 oriSize;                       ///< local scale when created

    /// Deactivates the entity (scheduled by name at each activation).
    void Disable();

    void awake() override;
    void onEnable() override;
};
