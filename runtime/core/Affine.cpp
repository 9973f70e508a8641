/*
 * Builds, combines and inverts 2D affine maps, keeping only the x and y part of a 3D rotation.
 */
#include "runtime/core/Affine.h"

#include <cmath>
#include <numbers>

namespace rt {

Affine Affine::fromTRS(Vec2 position, Vec3 euler, Vec2 scale) {
    constexpr float toRad = std::numbers::pi_v<float> / 180.0f;
    const float cx = std::cos(euler.x * toRad), sx = std::sin(euler.x * toRad);
    const float cy = std::cos(euler.y * toRad), sy = std::sin(euler.y * toRad);
    const float cz = std::cos(euler.z * toRad), sz = std::sin(euler.z * toRad);
    Affine m;
    // A half turn about y alone has cy = -1, so a = -scale.x while d = scale.y: x is mirrored and
    // y is kept.
    m.a = (cy * cz + sy * sx * sz) * scale.x;
    m.b = (cx * sz) * scale.x;
    m.c = (-cy * sz + sy * sx * cz) * scale.y;
    m.d = (cx * cz) * scale.y;
    m.tx = position.x;
    m.ty = position.y;
    return m;
}

// The product applies o first and then this map.
Affine Affine::operator*(const Affine& o) const {
    Affine m;
    m.a = a * o.a + c * o.b;
    m.b = b * o.a + d * o.b;
    m.c = a * o.c + c * o.d;
    m.d = b * o.c + d * o.d;
    m.tx = a * o.tx + c * o.ty + tx;
    m.ty = b * o.tx + d * o.ty + ty;
    return m;
}

Affine Affine::inverse() const {
    const float det = a * d - b * c;
    Affine m;
    // With almost no area left there is nothing to divide by, so m keeps its identity part. A
    // uniform scale of 0.001 has determinant 1e-6 and still inverts normally.
    if (std::fabs(det) < 1e-12f) {
        m.tx = -tx;
        m.ty = -ty;
        return m;
    }
    const float inv = 1.0f / det;
    m.a = d * inv;
    m.b = -b * inv;
    m.c = -c * inv;
    m.d = a * inv;
    // Uses the inverted a to d from above: scale 2 with tx = 6 gives m.a = 0.5 and m.tx = -3.
    m.tx = -(m.a * tx + m.c * ty);
    m.ty = -(m.b * tx + m.d * ty);
    return m;
}

}  // namespace rt
