#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <tuple>

#include "Renderer.h"

namespace cv {

/// The soft round glows of the light pass, computed at the pixel size they are drawn at, so they are
/// copied unscaled. A glow may carry a wider, fainter halo (the bloom) in the same picture, so a light
/// costs one copy. A size is made once it has been asked for over a few frames; until then (a zoom
/// asks for new sizes every frame) the nearest size made is drawn scaled. Sizes not asked for go.
class GlowTextures {
public:
    struct Profile {
        float core = 1.0f;       // opacity of the glow itself at its centre
        float halo = 0.0f;       // opacity of the halo at its centre; 0 for none
        float haloReach = 1.0f;  // the halo's radius over the glow's
        /// The picture's radius over the glow's.
        float Reach() const { return halo > 0.0f ? haloReach : 1.0f; }
        /// What the picture's alpha is multiplied by when drawn: it peaks at 1 even where both add up.
        float AlphaScale() const { return core + halo > 1.0f ? core + halo : 1.0f; }
        bool operator==(const Profile&) const = default;
    };
    static constexpr uint64_t SettleFrames = 8;
    static constexpr uint64_t KeptFrames = 30;

    /// A square glow `diameter` pixels wide (at least 2), or nullptr when the renderer cannot make one.
    const Texture* Get(Renderer& renderer, int diameter, const Profile& profile);
    /// Called once a frame, before drawing: sizes not asked for lately go.
    void NextFrame();

private:
    struct Entry {
        std::shared_ptr<Texture> texture;  // nullptr until made
        uint64_t askedSince = 0;
        uint64_t usedOn = 0;
    };
    using Key = std::tuple<float, float, float, int>;  // core, halo, reach, diameter
    const Entry* Nearest(const Key& key) const;

    std::map<Key, Entry> entries_;
    uint64_t frame_ = 0;
};

}  // namespace cv
