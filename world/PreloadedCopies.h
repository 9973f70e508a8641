#pragma once
#include <vector>

#include "runtime/core/EntityRef.h"
#include "runtime/core/Vector.h"
#include "runtime/data/TemplateRef.h"

namespace rt {
class Entity;
}

/// Copies of templates made, inactive, when their owner is created, and handed out once each:
/// spawning in play then makes no new instances. The copies wait under an inactive child of the
/// owner (they go with it); a copy handed out moves to the scene's root. When a template's copies
/// are used up, a new instance is made.
class PreloadedCopies {
public:
    /// Makes `count` more copies of `tmpl` under `owner`.
    void reserve(rt::Entity& owner, rt::TemplateRef tmpl, int count);
    /// An unused copy of `tmpl` (or a new instance) at the root, at `at` with no rotation, still
    /// inactive: the caller sets it up and activates it. Null when the template cannot be built.
    rt::Entity* take(rt::Entity& owner, const rt::Template& tmpl, rt::Vec3 at);

private:
    struct Copy {
        const rt::Template* tmpl;
        rt::EntityRef entity;
    };
    rt::Entity& waitingRoom(rt::Entity& owner);

    std::vector<Copy> copies_;  // unused ones; handed-out ones leave the list
    rt::EntityRef waitingRoom_;
};
