/*
 * Builds a triangle band from the stored points: each is pushed half its width to either side, and
 * every segment becomes two triangles that share those edge vertices with its neighbours, leaving
 * no gap at joints.
 */
#include "render/PolylineMesh.h"

namespace cv {
namespace {

Vec2 Normal(Vec2 from, Vec2 to) {
    const Vec2 d = (to - from).Normalized();
    return {-d.y, d.x};
}

}  // namespace

void PolylineMesh::Draw(Renderer& renderer, BlendMode blend) {
    const std::size_t n = points_.size();
    if (n < 2) return;
    triangles_.clear();
    Vertex previousLeft{};
    Vertex previousRight{};
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 before = i > 0 ? Normal(points_[i - 1].position, points_[i].position) : Vec2{};
        const Vec2 after = i + 1 < n ? Normal(points_[i].position, points_[i + 1].position) : Vec2{};
        // An end point has one normal, the other being zero. The offset stays half the width at
        // joints, so a right-angled bend narrows the band to about 0.71 of it.
        const Vec2 side = (before + after).Normalized() * (points_[i].width * 0.5f);
        const Vertex left{points_[i].position + side, points_[i].color, {}};
        const Vertex right{points_[i].position - side, points_[i].color, {}};
        if (i > 0) {
            triangles_.insert(triangles_.end(), {previousLeft, previousRight, right, previousLeft, right, left});
        }
        previousLeft = left;
        previousRight = right;
    }
    renderer.DrawTriangles(nullptr, triangles_.data(), static_cast<int>(triangles_.size()), blend);
}

}  // namespace cv
