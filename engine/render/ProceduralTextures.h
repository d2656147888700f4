#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "Renderer.h"

namespace cv {

/// Textures the render passes compute instead of loading.
class ProceduralTextures {
public:
    /// White disc fading smoothly from opaque at the centre to clear at the rim.
    static std::shared_ptr<Texture> RadialGlow(Renderer& renderer, int size);
    /// Black frame: clear in the middle, darkening towards the edges and most in the corners.
    static std::shared_ptr<Texture> Vignette(Renderer& renderer, int size);
    /// Opaque, the size of the screen, to multiply the picture with: the tint in the middle, darkened
    /// towards the edges as the Vignette texture stretched over the screen at `vignette` opacity would.
    static std::shared_ptr<Texture> TintedVignette(Renderer& renderer, int width, int height, Color tint, float vignette);
    /// The TintedVignette's pixels, 0xAARRGGBB in rows of `width`.
    static std::vector<uint32_t> TintedVignettePixels(int width, int height, Color tint, float vignette);
};

}  // namespace cv
