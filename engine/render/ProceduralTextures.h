#pragma once
#include <memory>

#include "Renderer.h"

namespace cv {

/// Textures the render passes compute instead of loading.
class ProceduralTextures {
public:
    /// White disc fading smoothly from opaque at the centre to clear at the rim.
    static std::shared_ptr<Texture> RadialGlow(Renderer& renderer, int size);
    /// Black frame: clear in the middle, darkening towards the edges and most in the corners.
    static std::shared_ptr<Texture> Vignette(Renderer& renderer, int size);
};

}  // namespace cv
