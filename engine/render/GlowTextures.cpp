#include "render/GlowTextures.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <vector>

namespace cv {
namespace {

/// 1 at the centre, 0 at the rim and beyond, smooth at both: (1 - d^2)^2.
float Falloff(float squaredDistance) {
    // Without the clamp the square would rise again beyond the rim: a squared distance of 2 would
    // give 1 instead of 0.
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
            // Multiplying by the squared reach shrinks the core inside the picture: with a reach
            // of 2 it fades out at half the radius, while the halo runs to the rim.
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

int GlowTextures::DrawnDiameter(int diameter) {
    diameter = std::max(2, diameter);
    int step = 1;
    while (step * 32 <= diameter) step *= 2;
    // Rounds to a step that grows with the size, so a slowly changing diameter does not need a new
    // texture for each pixel: at step 4, 101 becomes 100 and 102 becomes 104.
    return std::max(2, (diameter + step / 2) / step * step);
}

std::size_t GlowTextures::BytesOf(const Key& key) {
    const auto side = static_cast<std::size_t>(std::get<3>(key));
    return side * side * 4;
}

const Texture* GlowTextures::Get(Renderer& renderer, int diameter, const Profile& profile) {
    const Key key{profile.core, profile.halo, profile.Reach(), std::min(MaxDiameter, DrawnDiameter(diameter))};
    // An existing entry keeps its askedSince, so the settling time counts from the first request
    // for this size.
    Entry& entry = entries_.try_emplace(key, Entry{nullptr, frame_, frame_}).first->second;
    entry.usedOn = frame_;
    if (entry.texture) return entry.texture.get();
    const Entry* nearest = Nearest(key);
    // While a size is still settling, the nearest one stands in. With none of this profile to
    // show, the texture is made at once.
    if (nearest && frame_ < entry.askedSince + SettleFrames) return nearest->texture.get();
    entry.texture = Make(renderer, std::get<3>(key), profile);
    // Counted only when a texture was made, as drop subtracts only for entries that hold one. An
    // entry left without a texture is tried again on a later call.
    if (entry.texture) bytes_ += BytesOf(key);
    return entry.texture.get();
}

const GlowTextures::Entry* GlowTextures::Nearest(const Key& key) const {
    const Entry* nearest = nullptr;
    int distance = 0;
    for (const auto& [k, e] : entries_) {
        if (!e.texture || std::get<0>(k) != std::get<0>(key) || std::get<1>(k) != std::get<1>(key) ||
            std::get<2>(k) != std::get<2>(key))
            continue;
        const int d = std::abs(std::get<3>(k) - std::get<3>(key));
        // On a tie the smaller diameter stays, since the map's order reaches it first.
        if (!nearest || d < distance) {
            nearest = &e;
            distance = d;
        }
    }
    return nearest;
}

void GlowTextures::NextFrame() {
    ++frame_;
    const auto drop = [this](std::map<Key, Entry>::iterator at) {
        if (at->second.texture) bytes_ -= BytesOf(at->first);
        return entries_.erase(at);
    };
    for (auto at = entries_.begin(); at != entries_.end();)
        at = at->second.usedOn + KeptFrames < frame_ ? drop(at) : std::next(at);
    // Evicts the least recently used texture until the total fits. A total above the limit means
    // some entry holds a texture, so oldest is found; a miscounted bytes_ would pass end() to
    // drop.
    while (bytes_ > MaxBytes) {
        auto oldest = entries_.end();
        for (auto at = entries_.begin(); at != entries_.end(); ++at)
            if (at->second.texture && (oldest == entries_.end() || at->second.usedOn < oldest->second.usedOn)) oldest = at;
        drop(oldest);
    }
}

}  // namespace cv
