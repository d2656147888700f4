#pragma once

#include "content/synth/Adsr.h"
#include "content/synth/Oscillator.h"
#include "content/synth/Signal.h"

namespace cv::content {

/// Bass notes: an oscillator with a sine an octave below, through a resonant low-pass whose cutoff
/// jumps up at each note and falls back (the "pluck" of a synth bass).
class BassVoice {
public:
    struct Tone {
        Waveform waveform = Waveform::Saw;
        float subLevel = 0.5f;
        AdsrShape envelope{0.004f, 0.25f, 0.7f, 0.08f};
        float cutoffHz = 500.0f;
        float filterEnvOctaves = 2.0f;
        float filterDecaySeconds = 0.15f;
        float resonance = 1.2f;
    };

    explicit BassVoice(const Tone& tone) : _tone(tone) {}

    Signal render(double frequencyHz, double gateSeconds, float velocity) const;

private:
    Tone _tone;
};

}  // namespace cv::content
