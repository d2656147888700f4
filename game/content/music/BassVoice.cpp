/*
 * Renders one bass note, sample by sample, as a main oscillator plus a sine at half its frequency,
 * filtered and then shaped by the envelope. The envelope, not the gate time, sets the length of
 * the result.
 */
#include "content/music/BassVoice.h"

#include <cmath>

#include "content/synth/StateVariableFilter.h"

namespace cv::content {
namespace {

// Moving the cutoff costs a tangent, so it follows its envelope every few samples.
constexpr std::size_t ControlInterval = 16;

}  // namespace

Signal BassVoice::render(double frequencyHz, double gateSeconds, float velocity) const {
    Adsr envelope(_tone.envelope, gateSeconds);
    Oscillator main(_tone.waveform);
    Oscillator sub(Waveform::Sine);
    StateVariableFilter filter(StateVariableFilter::Mode::LowPass, _tone.cutoffHz, _tone.resonance);
    const double filterFall = std::exp(-static_cast<double>(ControlInterval) / (_tone.filterDecaySeconds * SampleRate));
    double filterEnv = 1.0;
    Signal out(samplesFor(envelope.lengthSeconds()));
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (i % ControlInterval == 0) {
            // Velocity scales the sweep as well as the loudness. With the default tone, a
            // full-velocity note starts at 500 * 2^2 = 2000 Hz and a half-velocity one at 1000 Hz.
            filter.setCutoff(_tone.cutoffHz * std::exp2(_tone.filterEnvOctaves * filterEnv * velocity));
            filterEnv *= filterFall;
        }
        float raw = main.next(frequencyHz) + _tone.subLevel * sub.next(frequencyHz * 0.5);
        out[i] = filter.process(raw) * envelope.next() * velocity;
    }
    return out;
}

}  // namespace cv::content
