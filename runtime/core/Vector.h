/*
 * Small value types for 2D and 3D arithmetic, passed by copy and starting at zero. Operators work
 * on each component, and the length, distance and stepping helpers are built from them. A Vec2
 * turns into a Vec3 implicitly, while the way back has to be asked for with xy().
 */
#pragma once
#include <cmath>

namespace rt {

/// A 2D vector in world units (or UI units where a widget says so).
struct Vec2 {
    float x = 0, y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    constexpr Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
    // Compares components exactly, so results that differ by rounding are unequal.
    constexpr bool operator==(const Vec2&) const = default;

    float length() const { return std::sqrt(x * x + y * y); }
    // Saves the square root when comparing distances: within 3 units means sqrLength() <= 9.
    constexpr float sqrLength() const { return x * x + y * y; }
    // At lengths up to 1e-5 the result is the zero vector, which avoids dividing by zero; callers
    // must not count on unit length.
    Vec2 normalized() const { float l = length(); return l > 1e-5f ? Vec2{x / l, y / l} : Vec2{}; }
    static constexpr float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    static float distance(Vec2 a, Vec2 b) { return (a - b).length(); }
    /// From `from` towards `to` by at most `maxStep`, never past it.
    static Vec2 moveTowards(Vec2 from, Vec2 to, float maxStep) {
        const Vec2 d = to - from;
        // From (0, 0) to (3, 4) with a step of 2, the distance is 5 and the direction (0.6, 0.8),
        // giving (1.2, 1.6). A step of 5 or more returns `to` itself, free of rounding.
        return d.length() <= maxStep ? to : from + d.normalized() * maxStep;
    }
    // t is not clamped: 0.5 gives the midpoint, 2 goes as far again beyond b.
    static constexpr Vec2 lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
};

constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }

/// A 3D vector: positions carry a z used for drawing order and parallax; rotations are Euler degrees.
struct Vec3 {
    float x = 0, y = 0, z = 0;

    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Not explicit, so a Vec2 can be passed where a Vec3 is expected, with z as 0.
    constexpr Vec3(Vec2 v, float z_ = 0) : x(v.x), y(v.y), z(z_) {}

    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr bool operator==(const Vec3&) const = default;

    constexpr Vec2 xy() const { return {x, y}; }
    float length() const { return std::sqrt(x * x + y * y + z * z); }
    static float distance(Vec3 a, Vec3 b) { return (a - b).length(); }
    static constexpr Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
};

}  // namespace rt
