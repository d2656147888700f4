#pragma once
#include <vector>

#include "render/Renderer.h"

namespace cv {

/// Shapes of partly filled images.
class FillGeometry {
public:
    /// The left `amount` (0..1) of the rectangle.
    static RectF Horizontal(const RectF& rect, float amount);
    /// A pie of `amount` (0..1) of a full turn, clockwise from the top, cut out of the rectangle:
    /// a fan of triangles (three screen points each) around the centre; empty for amount 0.
    static std::vector<Vec2> Radial360(const RectF& rect, float amount);
};

}  // namespace cv
