#pragma once

#include "content/synth/Adsr.h"
#include "content/synth/Oscillator.h"
#include "content/synth/Signal.h"

namespace cv::content {

/// The melody voice: an oscillator with a vibrato that fades in on long notes, softened by a low-pass.
class LeadVoice {
public:
    struct Tone {
        Waveform waveform = Waveform::Square;
        float pulseWidth = 0.5f;
        AdsrShape envelope{0.02f, 0.3f, 0.65f, 0.25f};
        float vibratoHz = 5.0f;
        float vibratoCents = 12.0f;
        float vibratoDelaySeconds = 0.25f;
        float cutoffHz = 3000.0f;
        /// Level of a sine an octave up that brightens the tone without harshness.
        float octaveLevel = 0.0f;
    };

    explicit LeadVoice(const Tone& tone) : _tone(tone) {}

    Signal render(double frequencyHz, double gateSeconds, float velocity) const;

private:
    Tone _tone;
};

}  // namespace cv::content
