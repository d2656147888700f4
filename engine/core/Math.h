/*
 * Supplies the small value types for 2D positions, rotations and colours, plus scalar helpers.
 * Everything is passed and returned by value, and the interpolations do not clamp their factor, so
 * callers who need 0 to 1 pass it through Clamp01. Angles are degrees at the interface and radians
 * inside, converted by the two constants.
 */
#pragma once
#include <cmath>
#include <cstdint>

#include "SteadyMath.h"

namespace cv {

inline constexpr float Pi = 3.14159265358979323846f;
inline constexpr float Deg2Rad = Pi / 180.0f;
inline constexpr float Rad2Deg = 180.0f / Pi;

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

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
    // Exact comparison, with no tolerance for rounding.
    constexpr bool operator==(const Vec2&) const = default;

    float Length() const { return std::sqrt(x * x + y * y); }
    // Saves the square root when lengths are just compared: (3, 4) gives 25, to be held against a
    // squared limit.
    constexpr float SqrLength() const { return x * x + y * y; }
    Vec2 Normalized() const {
        const float l = Length();
        // A vector too short to have a dependable direction gives zero instead of a division by
        // almost nothing; (3, 4) gives (0.6, 0.8).
        return l > 1e-6f ? Vec2{x / l, y / l} : Vec2{};
    }
    static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
    static constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    static constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
    static constexpr Vec2 Scale(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
};
constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }

/// Rotation about the view axis as a unit quaternion (x = y = 0).
struct Quat {
    float z = 0.0f;
    float w = 1.0f;

    static Quat FromDegrees(float degrees) {
        // A quaternion stores half the angle: 90 degrees gives z and w of about 0.707.
        const float half = degrees * Deg2Rad * 0.5f;
        return {math::Sin(half), math::Cos(half)};
    }
    static constexpr Quat Identity() { return {}; }
    /// Angle in degrees, in (-180, 180].
    float Degrees() const { return 2.0f * math::Atan2(z, w) * Rad2Deg; }
    // Adds the two angles, so 30 and 60 degrees make 90, and the order does not matter about a
    // single axis.
    constexpr Quat operator*(Quat o) const { return {w * o.z + z * o.w, w * o.w - z * o.z}; }
    // Right for unit length alone, where flipping z reverses the turn.
    constexpr Quat Inverse() const { return {-z, w}; }
    Vec2 Rotate(Vec2 v) const {
        // Rotation by angle a where cos a = w^2 - z^2, sin a = 2wz.
        const float c = w * w - z * z;
        const float s = 2.0f * w * z;
        // At 90 degrees c is 0 and s is 1, so (1, 0) becomes (0, 1). A quaternion off unit length
        // would also scale the vector.
        return {c * v.x - s * v.y, s * v.x + c * v.y};
    }
    // Compares the stored numbers: a full turn of 360 degrees has w near -1 and does not equal
    // Identity.
    constexpr bool operator==(const Quat&) const = default;
};

struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr bool operator==(const Color&) const = default;
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    static constexpr Color Lerp(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    /// From 0xRRGGBB and an alpha of 0..1.
    static constexpr Color Hex(uint32_t rgb, float alpha = 1.0f) {
        // 0xFF8000 gives 1, about 0.502 and 0. Bits above the lowest 24 are ignored, so alpha
        // comes from the parameter.
        return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha};
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    // Transparent black, so halfway from here to White is half grey as well as half transparent.
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

// NaN fails both comparisons and comes back unchanged.
inline constexpr float Clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }
inline constexpr float Lerp(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace cv
