/*
 * Computes the visible part of a partly filled image, either as a narrowed rectangle or as a
 * triangle fan, with amounts clamped to 0..1.
 */
#include "ui/FillGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace cv {

RectF FillGeometry::Horizontal(const RectF& rect, float amount) {
    return {rect.x, rect.y, rect.w * Clamp01(amount), rect.h};
}

std::vector<Vec2> FillGeometry::Radial360(const RectF& rect, float amount) {
    amount = Clamp01(amount);
    std::vector<Vec2> triangles;
    if (amount <= 0.0f || rect.w <= 0.0f || rect.h <= 0.0f) return triangles;
    const Vec2 centre{rect.x + rect.w * 0.5f, rect.y + rect.h * 0.5f};
    const float hw = rect.w * 0.5f;
    const float hh = rect.h * 0.5f;
    // Where the ray at `angle` (radians clockwise from up; screen y grows downwards) leaves the rectangle.
    const auto edge = [&](float angle) {
        const Vec2 dir{std::sin(angle), -std::cos(angle)};
        // A ray nearly parallel to a side never reaches it; infinity lets the other distance win
        // the min.
        const float tx = std::abs(dir.x) > 1e-6f ? hw / std::abs(dir.x) : INFINITY;
        const float ty = std::abs(dir.y) > 1e-6f ? hh / std::abs(dir.y) : INFINITY;
        return centre + dir * std::min(tx, ty);
    };
    const float end = amount * 2.0f * Pi;
    // Measured from up, hence width before height; a square gives 45 degrees.
    const float corner = std::atan2(hw, hh);
    const std::array<float, 4> corners{corner, Pi - corner, Pi + corner, 2.0f * Pi - corner};
    std::vector<Vec2> rim{edge(0.0f)};
    for (float a : corners)
        if (a < end) rim.push_back(edge(a));
    rim.push_back(edge(end));
    for (std::size_t i = 0; i + 1 < rim.size(); ++i) {
        triangles.push_back(centre);
        triangles.push_back(rim[i]);
        triangles.push_back(rim[i + 1]);
    }
    return triangles;
}

}  // namespace cv
