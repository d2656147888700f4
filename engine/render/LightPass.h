#pragma once
#include <memory>

#include "Renderer.h"

namespace cv {

class Camera;

/// Draws the Light2D components over the world. With an ambient colour on the camera, a
/// quarter-resolution light map (ambient plus every light) multiplies the picture first, so lights
/// cut through the darkness; then every light adds a soft glow, wider with bloom.
class LightPass {
public:
    /// bloom: 0..1, from the active post-processing.
    void Draw(Renderer& renderer, const Camera& camera, float bloom);

private:
    void DrawLightMap(Renderer& renderer, const Camera& camera, Color ambient);
    void DrawGlows(Renderer& renderer, const Camera& camera, float radiusFactor, float opacity);

    std::shared_ptr<Texture> glow_;
    std::shared_ptr<Texture> lightMap_;
    Vec2 lightMapFor_;  // the output size the light map was made for
};

}  // namespace cv
