#pragma once
#include <optional>

#include "core/Behaviour.h"
#include "core/Math.h"
#include "render/Renderer.h"

namespace cv {

/// How the canvas asks a graphic to draw itself this time.
struct GraphicDraw {
    RectF rect;               // screen pixels, with every scale applied
    Vec2 scale{1.0f, 1.0f};   // product of the transform (and press) scales down to the graphic
    float pixelScale = 1.0f;  // screen pixels per reference pixel of the canvas
    Color tint;               // multiplies the graphic's colour: press tint, group alpha
    /// Set for an outline copy: draw the shape in this colour (its alpha times the graphic's).
    std::optional<Color> silhouette;
};

/// Something a canvas draws on its object's rectangle (an image, a text). The topmost graphic that
/// is a raycast target decides which element a pointer touches.
class Graphic : public Behaviour {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    float Alpha() const { return color_.a; }
    void SetAlpha(float alpha) { color_.a = alpha; }
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }

    /// Called by the canvas while it draws, in hierarchy order.
    virtual void Render(Renderer& renderer, const GraphicDraw& draw) = 0;

protected:
    /// The colour to draw with: own colour times the tint, or the outline colour.
    Color DrawColor(const GraphicDraw& draw) const;

private:
    Color color_ = Color::White();
    bool raycastTarget_ = true;
};

}  // namespace cv
