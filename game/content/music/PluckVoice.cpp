/*
 * Feeds one period of filtered noise into a delay loop and lets it circulate; each pass is
 * averaged and slightly reduced, which produces both the pitch and the decay. The fade-in, release
 * and DC removal act on the output only, outside the loop, so they leave its tuning and decay
 * alone.
 */
#include "content/music/PluckVoice.h"

#include <algorithm>
#include <cmath>

#include "content/synth/DelayLine.h"
#include "content/synth/NoiseSource.h"
#include "content/synth/OnePole.h"

namespace cv::content {
namespace {

// A millisecond of fade-in takes the click off the noise burst without dulling the pluck.
constexpr float AttackSamples = SampleRate / 1000.0f;

}  // namespace

Signal PluckVoice::render(double frequencyHz, double gateSeconds, float velocity, std::uint32_t seed) const {
    const double period = SampleRate / frequencyHz;
    // The two-tap loop filter delays by 'blend' samples; the delay is shortened to stay in tune.
    const float blend = 0.5f - 0.4f * std::clamp(_tone.brightness, 0.0f, 1.0f);
    const double loopDelay = period - blend;
    // The sound goes round decaySeconds * frequencyHz times within the decay time, so this gain
    // per pass multiplies up to 0.001, or -60 dB. For 1.5 s at 440 Hz that is 660 passes at about
    // 0.9896.
    const float loopGain = static_cast<float>(std::pow(10.0, -3.0 / (_tone.decaySeconds * frequencyHz)));
    DelayLine loop(static_cast<std::size_t>(period) + 3);
    NoiseSource noise(seed);
    OnePole excitationTone(OnePole::Mode::LowPass, 600.0 + 4000.0 * _tone.brightness);
    OnePole dcBlock(OnePole::Mode::HighPass, 30.0);

    const std::size_t gate = samplesFor(gateSeconds);
    // At least one sample, so that the release ramp below has a divisor above zero.
    const std::size_t release = std::max<std::size_t>(1, samplesFor(_tone.releaseSeconds));
    const auto burst = static_cast<std::size_t>(period);
    Signal out(gate + release);
    for (std::size_t i = 0; i < out.size(); ++i) {
        float excitation = i < burst ? excitationTone.process(noise.next()) : 0.0f;
        float fed =
            loopGain * ((1.0f - blend) * loop.readFractional(loopDelay) + blend * loop.readFractional(loopDelay + 1.0));
        float value = excitation + fed;
        loop.write(value);
        float damp = i < gate ? std::min(1.0f, static_cast<float>(i) / AttackSamples)
                              : 1.0f - static_cast<float>(i - gate) / static_cast<float>(release);
        out[i] = dcBlock.process(value) * damp * velocity;
    }
    return out;
}

}  // namespace cv::content
