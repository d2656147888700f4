#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <tuple>

#include "Renderer.h"

namespace cv {

/// The soft round glows of the light pass, computed at the pixel size they are drawn at, so they are
/// copied unscaled. A glow may carry a wider, fainter halo (the bloom) in the same picture, so a light
/// costs one copy. Sizes are shared by lights within a few per cent of each other (a glow drawn 1.6%
/// wider or narrower shows no difference), and a glow wider than MaxDiameter is the largest one
/// scaled. A size is made once it has been asked for over a few frames; until then (a zoom asks for
/// new sizes every frame) the nearest size made is drawn scaled. Sizes not asked for lately go, and
/// past MaxBytes the least recently drawn go first.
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
    static constexpr int MaxDiameter = 768;  // pixels; 2.25 MB a glow
    static constexpr std::size_t MaxBytes = 8u << 20;

    /// The diameter in pixels a glow asked for at `diameter` is drawn at: exact below 32 pixels, then
    /// rounded to steps of at most 1/32 of it (off by 1.6% at most), so lights of nearly the same
    /// size share one.
    static int DrawnDiameter(int diameter);
    /// A square glow for DrawnDiameter(diameter), at that size up to MaxDiameter, or nullptr when
    /// the renderer cannot make one.
    const Texture* Get(Renderer& renderer, int diameter, const Profile& profile);
    /// Called once a frame, before drawing: sizes not asked for lately go.
    void NextFrame();
    /// The pixel bytes of the glows made, at most MaxBytes after NextFrame.
    std::size_t Bytes() const { return bytes_; }

private:
    struct Entry {
        std::shared_ptr<Texture> texture;  // nullptr until made
        uint64_t askedSince = 0;
        uint64_t usedOn = 0;
    };
    using Key = std::tuple<float, float, float, int>;  // core, halo, reach, diameter
    const Entry* Nearest(const Key& key) const;
    static std::size_t BytesOf(const Key& key);

    std::map<Key, Entry> entries_;
    uint64_t frame_ = 0;
    std::size_t bytes_ = 0;
};

}  // namespace cv
