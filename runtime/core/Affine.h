#pragma once
#include "runtime/core/Vector.h"

namespace rt {

/// A 2D affine map (x' = a x + c y + tx, y' = b x + d y + ty): the projection of an entity's 3D
/// transform onto the drawing plane. Rotations about x and y fold the plane (a 180° turn about y
/// mirrors x), so enemies can face left by a turn as the game expects.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    /// Translation, then Euler rotation (degrees, applied z, then x, then y), then scale.
    static Affine fromTRS(Vec2 position, Vec3 eulerDegrees, Vec2 scale);

    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vec2 applyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Affine operator*(const Affine& o) const;
    /// The inverse; a degenerate map (zero scale) inverts to the translation alone.
    Affine inverse() const;
};

}  // namespace rt
