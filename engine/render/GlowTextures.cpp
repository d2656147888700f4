#include "render/GlowTextures.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace cv {
namespace {

/// 1 at the centre, 0 at the rim and beyond, smooth at both: (1 - d^2)^2.
float Falloff(float squaredDistance) {
    const float t = Clamp01(1.0f - squaredDistance);
    return t * t;
}

std::shared_ptr<Texture> Make(Renderer& renderer, int diameter, const GlowTextures::Profile& profile) {
    std::vector<uint32_t> pixels(static_cast<std::size_t>(diameter) * static_cast<std::size_t>(diameter));
    const float half = diameter * 0.5f;
    const float reach = profile.Reach();
    const float scale = 255.0f / profile.AlphaScale();
    for (int y = 0; y < diameter; ++y)
        for (int x = 0; x < diameter; ++x) {
            const float dx = (x + 0.5f - half) / half;
            const float dy = (y + 0.5f - half) / half;
            const float d2 = dx * dx + dy * dy;  // 1 at the picture's rim
            float a = profile.core * Falloff(d2 * reach * reach);
            if (profile.halo > 0.0f) a += profile.halo * Falloff(d2);
            // White everywhere (transparent pixels too), so filtering adds no dark fringe.
            const auto alpha = static_cast<uint32_t>(std::min(255.0f, a * scale + 0.5f));
            pixels[static_cast<std::size_t>(y * diameter + x)] = alpha << 24 | 0xffffffu;
        }
    // 0xAARRGGBB words in memory are B, G, R, A bytes: with white, the same as R, G, B, A.
    return renderer.TextureFromPixels(diameter, diameter, pixels.data(), diameter * 4);
}

}  // namespace

const Texture* GlowTextures::Get(Renderer& renderer, int diameter, const Profile& profile) {
    diameter = std::max(2, diameter);
    const Key key{profile.core, profile.halo, profile.Reach(), diameter};
    auto it = entries_.find(key);
    if (it == entries_.end() && madeThisFrame_ >= NewPerFrame) {
        // Over budget: the nearest size of the same profile, scaled.
        auto nearest = entries_.end();
        for (auto e = entries_.begin(); e != entries_.end(); ++e) {
            if (std::get<0>(e->first) != profile.core || std::get<1>(e->first) != profile.halo ||
                std::get<2>(e->first) != profile.Reach())
                continue;
            if (nearest == entries_.end() ||
                std::abs(std::get<3>(e->first) - diameter) < std::abs(std::get<3>(nearest->first) - diameter))
                nearest = e;
        }
        it = nearest;
    }
    if (it == entries_.end()) {
        ++madeThisFrame_;
        it = entries_.emplace(key, Entry{Make(renderer, diameter, profile), 0}).first;
    }
    it->second.usedOn = frame_;
    return it->second.texture.get();
}

void GlowTextures::NextFrame() {
    ++frame_;
    madeThisFrame_ = 0;
    std::erase_if(entries_, [this](const auto& e) { return e.second.usedOn + KeptFrames < frame_; });
}

}  // namespace cv
