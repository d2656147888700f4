#pragma once
#include <string>
#include <string_view>

#include "SizedPicture.h"
#include "WorldDrawable.h"
#include "core/Behaviour.h"

namespace cv {

/// Draws a picture of the data folder as a quad that follows its object's position, rotation and scale.
class SpriteRenderer : public Behaviour, public WorldDrawable {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(std::string picture, Vec2 size = {1.0f, 1.0f}) : size_(size) {
        picture_.SetPath(std::move(picture));
    }

    /// Data path, e.g. "sprites/blocks/stone.svg"; empty draws nothing.
    const std::string& Picture() const { return picture_.Path(); }
    void SetPicture(std::string_view dataPath) { picture_.SetPath(dataPath); }
    /// The part of the picture shown, in texture coordinates (0..1); the whole picture by default.
    RectF Region() const { return region_; }
    void SetRegion(RectF uv) { region_ = uv; }
    /// Size in world units before the object's scale.
    Vec2 Size() const { return size_; }
    void SetSize(Vec2 worldUnits) { size_ = worldUnits; }
    /// The point that sits on the object's position, as a fraction of the size from the top left.
    Vec2 Pivot() const { return pivot_; }
    void SetPivot(Vec2 fraction) { pivot_ = fraction; }
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    bool FlipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }
    bool FlipY() const { return flipY_; }
    void SetFlipY(bool flip) { flipY_ = flip; }
    BlendMode Blend() const { return blend_; }
    void SetBlend(BlendMode blend) { blend_ = blend; }

    bool InView(const RectF& worldView) const override;
    void DrawWorld(Renderer& renderer, const Camera& camera) override;

    /// While enabled on an active object the sprite is drawn.
    void OnEnable() override { JoinWorld(); }
    void OnDisable() override { LeaveWorld(); }

private:
    SizedPicture picture_;
    RectF region_{0.0f, 0.0f, 1.0f, 1.0f};
    Vec2 size_{1.0f, 1.0f};
    Vec2 pivot_{0.5f, 0.5f};
    Color color_ = Color::White();
    bool flipX_ = false;
    bool flipY_ = false;
    BlendMode blend_ = BlendMode::Alpha;
};

}  // namespace cv
