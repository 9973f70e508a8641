#pragma once
#include <vector>

#include "runtime/core/Behaviour.h"
#include "runtime/core/EntityRef.h"

namespace rt {
class Drawable;
}

/// Draws its own and its descendants' sprites and particles in the sorting layer named like the
/// character's physics layer, so that they stay with the character as it changes layers.
class SetLayerFollowPlayer final : public rt::Behaviour {
public:
    /// A renderer it keeps in step, with its entity, which may go first.
    struct Tracked {
        rt::EntityRef owner;
        rt::Drawable* drawable;
    };

    // Run-time state: collected when it starts.
    std::vector<Tracked> listSpriteRenderer;
    std::vector<Tracked> listParticle;

    void start() override;
    void update() override;
};
