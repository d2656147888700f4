#pragma once
#include <cstdint>

#include "content/synth/Signal.h"

namespace cv::content {

/// A plucked string (Karplus-Strong): a burst of noise circulating in a tuned, damped delay loop.
/// Harp- and guitar-like arpeggios for very little work per sample.
class PluckVoice {
public:
    struct Tone {
        float brightness = 0.6f;    ///< 0 dull .. 1 bright
        float decaySeconds = 1.5f;  ///< time to fall by 60 dB while held
        float releaseSeconds = 0.12f;
    };

    explicit PluckVoice(const Tone& tone) : _tone(tone) {}

    Signal render(double frequencyHz, double gateSeconds, float velocity, std::uint32_t seed) const;

private:
    Tone _tone;
};

}  // namespace cv::content
