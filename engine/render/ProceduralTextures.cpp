#include "render/ProceduralTextures.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace cv {
namespace {

/// A square texture whose colour is fixed and whose alpha is f(distance from the centre), where the
/// distance is 1 at the middle of each edge.
/// The vignette's darkness at a distance from the centre (1 at the middle of each edge).
float VignetteAt(float d) {
    const float t = Clamp01((d - 0.45f) / 0.95f);
    return t * t * (3.0f - 2.0f * t);
}

template <class F>
std::shared_ptr<Texture> Radial(Renderer& renderer, int size, uint8_t grey, F alphaAt) {
    std::vector<uint8_t> pixels(static_cast<std::size_t>(size * size * 4));
    const float half = size * 0.5f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float dx = (x + 0.5f - half) / half;
            const float dy = (y + 0.5f - half) / half;
            uint8_t* p = &pixels[static_cast<std::size_t>((y * size + x) * 4)];
            p[0] = p[1] = p[2] = grey;  // transparent pixels keep the colour, so filtering adds no fringe
            p[3] = static_cast<uint8_t>(Clamp01(alphaAt(std::sqrt(dx * dx + dy * dy))) * 255.0f + 0.5f);
        }
    return renderer.TextureFromPixels(size, size, pixels.data(), size * 4);
}

}  // namespace

std::shared_ptr<Texture> ProceduralTextures::RadialGlow(Renderer& renderer, int size) {
    return Radial(renderer, size, 255, [](float d) {
        const float t = Clamp01(1.0f - d * d);
        return t * t;
    });
}

std::shared_ptr<Texture> ProceduralTextures::Vignette(Renderer& renderer, int size) {
    return Radial(renderer, size, 0, VignetteAt);
}

std::shared_ptr<Texture> ProceduralTextures::TintedVignette(Renderer& renderer, int width, int height, Color tint,
                                                            float vignette) {
    std::vector<uint8_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    const float halfW = width * 0.5f;
    const float halfH = height * 0.5f;
    // Symmetric about both centre lines: a quarter is worked out and mirrored into the others.
    for (int y = 0; y < (height + 1) / 2; ++y) {
        const float dy = (y + 0.5f - halfH) / halfH;
        for (int x = 0; x < (width + 1) / 2; ++x) {
            const float dx = (x + 0.5f - halfW) / halfW;
            const float keep = 1.0f - vignette * VignetteAt(std::sqrt(dx * dx + dy * dy));
            const uint8_t rgba[4] = {static_cast<uint8_t>(Clamp01(tint.r * keep) * 255.0f + 0.5f),
                                     static_cast<uint8_t>(Clamp01(tint.g * keep) * 255.0f + 0.5f),
                                     static_cast<uint8_t>(Clamp01(tint.b * keep) * 255.0f + 0.5f), 255};
            for (const int py : {y, height - 1 - y})
                for (const int px : {x, width - 1 - x})
                    std::memcpy(&pixels[(static_cast<std::size_t>(py) * width + px) * 4], rgba, 4);
        }
    }
    return renderer.TextureFromPixels(width, height, pixels.data(), width * 4);
}

}  // namespace cv
