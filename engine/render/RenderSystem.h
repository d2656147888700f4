#pragma once
#include <vector>

#include "LightPass.h"
#include "PostPass.h"
#include "Renderer.h"

namespace cv {

class Camera;
class WorldDrawable;

/// Draws one frame through a Renderer: the main camera's background, the world drawables in view by
/// sorting order (then creation order), the lights, the post-processing, then every draw layer by
/// ascending DrawOrder (the user interface is one).
class RenderSystem {
public:
    explicit RenderSystem(Renderer& renderer) : renderer_(renderer) {}

    /// Layers are not owned: a layer removes itself before it goes away.
    void AddLayer(DrawLayer& layer);
    void RemoveLayer(DrawLayer& layer);

    /// Draws everything without presenting (a screenshot can be taken next).
    void DrawFrame();
    /// DrawFrame, then shows it.
    void RenderFrame();

    /// World drawables that passed culling in the last frame.
    int DrawnLastFrame() const { return static_cast<int>(visible_.size()); }
    Renderer& GetRenderer() { return renderer_; }

private:
    void DrawWorld(Camera& camera);
    void DrawLayers();

    Renderer& renderer_;
    std::vector<DrawLayer*> layers_;
    std::vector<DrawLayer*> layerSnapshot_;
    std::vector<WorldDrawable*> visible_;
    LightPass lights_;
    PostPass post_;
};

}  // namespace cv
