/*
 * Builds a note sample by sample: the main oscillator and a sine an octave above it pass through a
 * low-pass filter, then envelope and velocity set the level. The envelope, not the gate alone,
 * fixes the length of the result.
 */
#include "content/music/LeadVoice.h"

#include <algorithm>
#include <cmath>

#include "content/synth/StateVariableFilter.h"

namespace cv::content {

Signal LeadVoice::render(double frequencyHz, double gateSeconds, float velocity) const {
    Adsr envelope(_tone.envelope, gateSeconds);
    Oscillator main(_tone.waveform, _tone.pulseWidth);
    Oscillator octave(Waveform::Sine);
    Oscillator vibrato(Waveform::Sine);
    StateVariableFilter filter(StateVariableFilter::Mode::LowPass, _tone.cutoffHz, 0.7);
    const double depth = _tone.vibratoCents / 1200.0;
    // The floor of one sample keeps the division in the loop defined when the delay is zero.
    const double delaySamples = std::max(1.0, static_cast<double>(_tone.vibratoDelaySeconds) * SampleRate);
    Signal out(samplesFor(envelope.lengthSeconds()));
    for (std::size_t i = 0; i < out.size(); ++i) {
        double fadeIn = std::min(1.0, static_cast<double>(i) / delaySamples);
        // 0.693 approximates ln 2 and turns octaves into a frequency ratio: 12 cents is 0.01
        // octave, or about 0.69 % either way.
        double frequency = frequencyHz * (1.0 + depth * 0.693 * fadeIn * vibrato.next(_tone.vibratoHz));
        float raw = main.next(frequency) + _tone.octaveLevel * octave.next(2.0 * frequency);
        out[i] = filter.process(raw) * envelope.next() * velocity;
    }
    return out;
}

}  // namespace cv::content
