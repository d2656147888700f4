/*
 * Renders short signals and reduces each to a figure that can be compared within a tolerance: a
 * level, a peak, a length or a count of zero crossings. The oscillator, envelope, sweep and filter
 * are pulled one sample at a time and carry state between calls, so a test builds a fresh one for
 * each case. The mastering functions change the signal they are given, and the tests read the
 * result from that same variable.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "content/synth/Adsr.h"
#include "content/synth/Mastering.h"
#include "content/synth/Oscillator.h"
#include "content/synth/PitchSweep.h"
#include "content/synth/StateVariableFilter.h"

namespace cv::content {
namespace {

Signal tone(Waveform waveform, double hz, double seconds, float pulseWidth = 0.5f) {
    Oscillator oscillator(waveform, pulseWidth);
    Signal out(samplesFor(seconds));
    for (float& s : out) s = oscillator.next(hz);
    return out;
}

// The 0.0 start value makes the sum run in double, which keeps long signals accurate. The signal
// must not be empty: zero divided by zero would give NaN.
double rms(const Signal& signal) {
    double sum = std::inner_product(signal.begin(), signal.end(), signal.begin(), 0.0);
    return std::sqrt(sum / static_cast<double>(signal.size()));
}

// Counts steps from below zero to zero or above, one for each period of a simple wave. A wave that
// starts at zero has no such step at its very beginning, so the count can be one short of the
// frequency.
int upwardZeroCrossings(const Signal& signal) {
    int count = 0;
    for (std::size_t i = 1; i < signal.size(); ++i) count += signal[i - 1] < 0.0f && signal[i] >= 0.0f;
    return count;
}

TEST(SynthTest, OscillatorsRunAtTheirFrequencyWithoutOffset) {
    for (Waveform waveform : {Waveform::Sine, Waveform::Square, Waveform::Saw, Waveform::Triangle}) {
        // The narrow width is what tests the offset: a plain pulse at +1 for 0.2 of the period and
        // -1 for the other 0.8 would average -0.6. Merely subtracting that would lift the peak to
        // 1.6, which the limit of 1.1 below rules out.
        for (float width : {0.5f, 0.2f}) {
            const Signal wave = tone(waveform, 441.0, 1.0, width);
            EXPECT_NEAR(upwardZeroCrossings(wave), 441, 1) << static_cast<int>(waveform);
            double mean = std::accumulate(wave.begin(), wave.end(), 0.0) / static_cast<double>(wave.size());
            EXPECT_NEAR(mean, 0.0, 0.01) << static_cast<int>(waveform) << " width " << width;
            EXPECT_LE(mastering::peak(wave), 1.1f);
        }
    }
}

TEST(SynthTest, EnvelopeRisesStaysWithinOneAndEndsAtZeroAfterItsRelease) {
    const AdsrShape shape{0.01f, 0.05f, 0.5f, 0.1f};
    for (double gate : {0.3, 0.004}) {  // a held note, and one released during its attack
        Adsr envelope(shape, gate);
        std::size_t samples = 0;
        float highest = 0.0f;
        float previous = 0.0f;
        bool steps = false;
        // The cap of two seconds' worth of samples ends the loop if the envelope never finishes;
        // the length check below then fails instead of the test hanging.
        while (!envelope.finished() && samples < 2 * SampleRate) {
            float level = envelope.next();
            highest = std::max(highest, level);
            // A jump this large between neighbouring samples would be heard as a click. The early
            // release is the critical case, since it has to fall from wherever the attack had got
            // to.
            steps |= std::abs(level - previous) > 0.01f;
            previous = level;
            ++samples;
        }
        EXPECT_LE(highest, 1.0f);
        EXPECT_FALSE(steps) << "gate " << gate;
        // The release is added in full to the gate even when the attack was cut short: 0.3 gives
        // 0.4 s and 0.004 gives 0.104 s.
        EXPECT_NEAR(static_cast<double>(samples) / SampleRate, gate + shape.release, 0.002) << "gate " << gate;
    }
}

TEST(SynthTest, PitchSweepLandsOnItsTargetAndHolds) {
    PitchSweep sweep(800.0, 100.0, 0.01);
    double frequency = 0.0;
    // Runs for twice the sweep time, so the value kept at the end comes from well after the
    // landing.
    for (std::size_t i = 0; i < samplesFor(0.02); ++i) frequency = sweep.next();
    EXPECT_DOUBLE_EQ(frequency, 100.0);
}

TEST(SynthTest, StateVariableFilterPassesAndStopsTheRightBands) {
    struct Case {
        StateVariableFilter::Mode mode;
        double toneHz;
        bool passes;
    };
    // The tones lie far from the 1000 Hz given to the filter, except for the band-pass tone that
    // sits right on it, so loose limits are enough to tell passing from stopping.
    const Case cases[] = {
        {StateVariableFilter::Mode::LowPass, 100, true},   {StateVariableFilter::Mode::LowPass, 8000, false},
        {StateVariableFilter::Mode::HighPass, 8000, true}, {StateVariableFilter::Mode::HighPass, 100, false},
        {StateVariableFilter::Mode::BandPass, 1000, true}, {StateVariableFilter::Mode::BandPass, 100, false}};
    for (const Case& c : cases) {
        StateVariableFilter filter(c.mode, 1000.0, 0.707);
        Signal wave = tone(Waveform::Sine, c.toneHz, 0.2);
        const double in = rms(wave);
        for (float& s : wave) s = filter.process(s);
        // Dividing by the input level cancels the level of the tone itself and leaves the filter's
        // gain.
        const double ratio = rms(wave) / in;
        if (c.passes) {
            EXPECT_GT(ratio, 0.6) << c.toneHz;
        } else {
            EXPECT_LT(ratio, 0.15) << c.toneHz;
        }
    }
}

TEST(SynthTest, FoldingTheTailAddsWhatRingsPastTheLoopOntoItsStart) {
    Signal signal{1, 2, 3, 4, 10, 20};
    // Samples 4 and 5 lie past the loop of four: 10 is added to 1 and 20 to 2, and the signal is
    // cut to the loop length.
    mastering::foldTail(signal, 4);
    EXPECT_EQ(signal, (Signal{11, 22, 3, 4}));
}

TEST(SynthTest, CrossfadedLoopFlowsFromItsLastSampleIntoItsFirst) {
    // A ramp that keeps rising past the loop point: after the crossfade the first sample continues
    // where the last one left off.
    Signal ramp(150);
    for (std::size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<float>(i) / 150.0f;
    mastering::crossfadeLoop(ramp, 100);
    ASSERT_EQ(ramp.size(), 100u);
    // Sample 100 of the old ramp is the one that followed sample 99, now the last. The loop must
    // therefore open with its value, 100/150, and not with the 0 the ramp began with.
    EXPECT_NEAR(ramp.front(), 100.0f / 150.0f, 1e-6f);
}

TEST(SynthTest, NormaliseSetsThePeakAndLeavesSilenceAlone) {
    // The largest sample is negative, so the peak has to be taken from absolute values. Going from
    // 0.25 to -6 dB, about 0.501, needs a gain of about 2, and the unchanged ratio shows that the
    // samples share it.
    Signal signal{0.1f, -0.25f, 0.2f};
    mastering::normalise(signal, -6.0f);
    EXPECT_NEAR(mastering::peak(signal), std::pow(10.0f, -6.0f / 20.0f), 1e-6f);
    EXPECT_NEAR(signal[0] / signal[1], 0.1f / -0.25f, 1e-6f);
    // A gain worked out from a peak of zero would be infinite, and zero times infinity is NaN, so
    // silence needs its own path.
    Signal silence(10, 0.0f);
    mastering::normalise(silence, -1.0f);
    EXPECT_EQ(mastering::peak(silence), 0.0f);
}

}  // namespace
}  // namespace cv::content
