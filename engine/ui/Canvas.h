#pragma once
#include <vector>

#include "core/Behaviour.h"
#include "core/Ref.h"
#include "render/Renderer.h"
#include "ui/UiTree.h"

namespace cv {

/// The root of a user interface: draws the graphics of its object's subtree over the world, in
/// hierarchy order (children over their parents, later siblings over earlier ones). Layout uses a
/// 1920x1080 reference screen scaled to the window's height, so the width in reference pixels follows
/// the screen's shape and edge anchors keep panels at the edges. The application registers the canvas
/// as a draw layer (or draws every one of Active()).
class Canvas : public Behaviour, public DrawLayer {
public:
    static constexpr Vec2 ReferenceResolution{1920.0f, 1080.0f};

    /// Canvases draw in ascending order; the last one drawn is the first one a pointer touches.
    int DrawOrder() const override { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    /// Takes the screen size from the renderer, then draws.
    void Draw(Renderer& renderer) override;

    /// Screen pixels; set by Draw, or by the application on a resize before the first frame.
    Vec2 ScreenSize() const { return screenSize_; }
    void SetScreenSize(Vec2 pixels) { screenSize_ = pixels; }
    /// Screen pixels per reference pixel: screen height / 1080.
    float Scale() const;
    /// The screen in reference pixels: 1080 high, as wide as the screen's shape makes it.
    Vec2 ReferenceSize() const;

    /// Live, enabled canvases on active objects, in drawing order.
    static std::vector<Canvas*> Active();

    void OnEnable() override;
    void OnDisable() override;

private:
    static std::vector<Ref<Canvas>>& Registry();

    int sortingOrder_ = 0;
    Vec2 screenSize_ = ReferenceResolution;
    std::vector<UiNode> nodes_;  // kept between frames to spare the allocations
};

}  // namespace cv
