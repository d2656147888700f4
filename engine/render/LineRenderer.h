#pragma once
#include <vector>

#include "PolylineMesh.h"
#include "WorldDrawable.h"
#include "core/Behaviour.h"

namespace cv {

/// A polyline of constant width and colour, with points in world space or in its object's space.
class LineRenderer : public Behaviour, public WorldDrawable {
public:
    const std::vector<Vec2>& Points() const { return points_; }
    void SetPoints(std::vector<Vec2> points) { points_ = std::move(points); }
    /// True: points are world positions; false: they move, turn and scale with the object.
    bool UseWorldSpace() const { return worldSpace_; }
    void SetUseWorldSpace(bool world) { worldSpace_ = world; }
    /// Width in world units.
    float Width() const { return width_; }
    void SetWidth(float worldUnits) { width_ = worldUnits; }
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    BlendMode Blend() const { return blend_; }
    void SetBlend(BlendMode blend) { blend_ = blend; }

    void DrawWorld(Renderer& renderer, const Camera& camera) override;

    /// While enabled on an active object the line is drawn.
    void OnEnable() override { JoinWorld(); }
    void OnDisable() override { LeaveWorld(); }

private:
    std::vector<Vec2> points_;
    bool worldSpace_ = true;
    float width_ = 0.1f;
    Color color_ = Color::White();
    BlendMode blend_ = BlendMode::Alpha;
    PolylineMesh mesh_;
};

}  // namespace cv
