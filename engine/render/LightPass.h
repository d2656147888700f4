#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "GlowTextures.h"
#include "Renderer.h"

namespace cv {

class Camera;

/// Draws the Light2D components over the world. With an ambient colour on the camera, a
/// quarter-resolution light map (ambient plus every light) multiplies the picture first, so lights
/// cut through the darkness; then every light adds a soft glow, with a wider halo for bloom, drawn in
/// one copy at its size on screen.
class LightPass {
public:
    /// bloom: 0..1, from the active post-processing.
    void Draw(Renderer& renderer, const Camera& camera, float bloom);

private:
    void DrawLightMap(Renderer& renderer, const Camera& camera, Color ambient);
    void MultiplyByLightMap(Renderer& renderer, const Camera& camera, Color ambient);
    void DrawGlows(Renderer& renderer, const Camera& camera, const GlowTextures::Profile& profile);

    std::shared_ptr<Texture> glow_;  // the light map's, a quarter of the size on screen
    GlowTextures glows_;
    std::shared_ptr<Texture> lightMap_;
    Vec2 lightMapFor_;  // the output size the light map was made for
    std::vector<uint8_t> lit_;  // per screen tile: whether a light reaches it
};

}  // namespace cv
