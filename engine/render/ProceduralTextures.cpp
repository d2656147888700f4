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
    const std::vector<uint32_t> argb = TintedVignettePixels(width, height, tint, vignette);
    std::vector<uint8_t> rgba(argb.size() * 4);
    for (std::size_t i = 0; i < argb.size(); ++i) {
        const uint32_t p = argb[i];
        const uint8_t bytes[4] = {uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p), uint8_t(p >> 24)};
        std::memcpy(&rgba[i * 4], bytes, 4);
    }
    return renderer.TextureFromPixels(width, height, rgba.data(), width * 4);
}

std::vector<uint32_t> ProceduralTextures::TintedVignettePixels(int width, int height, Color tint, float vignette) {
    std::vector<uint32_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    const float halfW = width * 0.5f;
    const float halfH = height * 0.5f;
    const auto byte = [](float v) { return static_cast<uint32_t>(Clamp01(v) * 255.0f + 0.5f); };
    // Symmetric about both centre lines: a quarter is worked out and mirrored into the others.
    for (int y = 0; y < (height + 1) / 2; ++y) {
        const float dy = (y + 0.5f - halfH) / halfH;
        for (int x = 0; x < (width + 1) / 2; ++x) {
            const float dx = (x + 0.5f - halfW) / halfW;
            const float keep = 1.0f - vignette * VignetteAt(std::sqrt(dx * dx + dy * dy));
            const uint32_t argb = 0xff000000u | byte(tint.r * keep) << 16 | byte(tint.g * keep) << 8 | byte(tint.b * keep);
            for (const int py : {y, height - 1 - y})
                for (const int px : {x, width - 1 - x}) pixels[static_cast<std::size_t>(py) * width + px] = argb;
        }
    }
    return pixels;
}

}  // namespace cv
