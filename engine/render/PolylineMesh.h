#pragma once
#include <vector>

#include "Renderer.h"

namespace cv {

/// Turns a screen-space polyline with a width and colour per point into a band of triangles.
/// Joints bend along the mean of the two segment normals, which is smooth enough for trails.
class PolylineMesh {
public:
    void Clear() { points_.clear(); }
    void Add(Vec2 screen, float widthPixels, Color color) { points_.push_back({screen, widthPixels, color}); }
    void Draw(Renderer& renderer, BlendMode blend);

private:
    struct Point {
        Vec2 position;
        float width;
        Color color;
    };
    std::vector<Point> points_;
    std::vector<Vertex> triangles_;
};

}  // namespace cv
