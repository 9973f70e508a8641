#pragma once
#include "runtime/physics/Collider.h"

/// The world box of a collider where its entity stands now. Boxes are worked out from the transform,
/// so a character that moved in this frame's late step is seen where it went, not where the last
/// physics step left it; other shapes fall back to the physics bounds.
rt::Bounds2D currentBounds(const rt::Collider& collider);
