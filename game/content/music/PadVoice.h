#pragma once
#include <cstdint>

#include "content/synth/Adsr.h"
#include "content/synth/Oscillator.h"
#include "content/synth/Signal.h"

namespace cv::content {

/// Sustained chord tones: two detuned oscillators through a soft low-pass.
class PadVoice {
public:
    struct Tone {
        Waveform waveform = Waveform::Saw;
        float detuneCents = 8.0f;
        AdsrShape envelope{0.6f, 0.8f, 0.8f, 1.2f};
        float cutoffHz = 1800.0f;
    };

    explicit PadVoice(const Tone& tone) : _tone(tone) {}

    /// brightness scales the cutoff (a section can open the sound up).
    Signal render(double frequencyHz, double gateSeconds, float velocity, float brightness, std::uint32_t seed) const;

private:
    Tone _tone;
};

}  // namespace cv::content
