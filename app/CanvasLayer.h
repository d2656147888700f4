#pragma once
#include "render/Renderer.h"

namespace app {

/// Draws every live canvas of the scene over the world, in their sorting order, so scenes need not
/// register their canvases one by one.
class CanvasLayer final : public cv::DrawLayer {
public:
    int DrawOrder() const override { return 1000; }
    void Draw(cv::Renderer& renderer) override;
};

}  // namespace app
