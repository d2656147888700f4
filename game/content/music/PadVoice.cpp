/*
 * Mixes two oscillators tuned equally far above and below the note, filters the sum and shapes it
 * with the envelope. The seed sets only their starting phases, so equal arguments and seed repeat
 * the same sound.
 */
#include "content/music/PadVoice.h"

#include <cmath>

#include "content/synth/NoiseSource.h"
#include "content/synth/StateVariableFilter.h"

namespace cv::content {

Signal PadVoice::render(double frequencyHz, double gateSeconds, float velocity, float brightness,
                        std::uint32_t seed) const {
    NoiseSource random(seed);
    Adsr envelope(_tone.envelope, gateSeconds);
    Oscillator upper(_tone.waveform, 0.5f, random.range(0.0f, 1.0f));
    Oscillator lower(_tone.waveform, 0.5f, random.range(0.0f, 1.0f));
    // Up and down are equal in cents: at 7 cents, 440 Hz becomes about 441.8 and 438.2 Hz, which
    // beat roughly 3.6 times a second.
    const double spread = std::exp2(_tone.detuneCents / 1200.0);
    const double upperHz = frequencyHz * spread;
    const double lowerHz = frequencyHz / spread;
    StateVariableFilter filter(StateVariableFilter::Mode::LowPass, _tone.cutoffHz * brightness, 0.6);
    Signal out(samplesFor(envelope.lengthSeconds()));
    for (float& sample : out) {
        float raw = 0.5f * (upper.next(upperHz) + lower.next(lowerHz));
        sample = filter.process(raw) * envelope.next() * velocity;
    }
    return out;
}

}  // namespace cv::content
