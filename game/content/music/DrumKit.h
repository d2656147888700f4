#pragma once
#include <array>
#include <cstdint>

#include "content/music/DrumGroove.h"
#include "content/synth/Signal.h"

namespace cv::content {

/// Synthesised drums, rendered once and reused: a sine kick that drops in pitch, a snare of noise
/// over a tuned body, closed and open hats of high-passed noise. A few noise variants per drum keep
/// repeated hits from sounding identical.
class DrumKit {
public:
    struct Tone {
        float kickStartHz = 160.0f;
        float kickEndHz = 48.0f;
        float kickDecaySeconds = 0.35f;
        float snareBodyHz = 185.0f;
        float snareDecaySeconds = 0.18f;
        float snareNoiseHz = 2500.0f;
        float hatHz = 8000.0f;
    };

    DrumKit(const Tone& tone, std::uint32_t seed);

    /// A hit at full velocity; variant picks among the noise variants (any value).
    const Signal& hit(Drum drum, std::uint32_t variant) const;

private:
    static constexpr std::size_t Variants = 4;

    Signal _kick;
    std::array<Signal, Variants> _snares;
    std::array<Signal, Variants> _hats;
    std::array<Signal, Variants> _openHats;
};

}  // namespace cv::content
