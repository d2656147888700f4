#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "content/synth/Mixer.h"
#include "content/synth/NoiseSource.h"
#include "content/synth/Oscillator.h"
#include "content/synth/Signal.h"
#include "content/synth/StateVariableFilter.h"

/// Building blocks shared by the sound effects. Paths over time are callables of the time in seconds.
namespace cv::content::sfx {

/// Level of an exponential fall to -60 dB after decaySeconds.
inline float decayAt(double t, double decaySeconds) {
    return static_cast<float>(std::pow(0.001, t / decaySeconds));
}

/// Level of a linear rise over attackSeconds followed by an exponential fall.
inline float strikeAt(double t, double attackSeconds, double decaySeconds) {
    return t < attackSeconds ? static_cast<float>(t / attackSeconds) : decayAt(t - attackSeconds, decaySeconds);
}

/// An oscillator following a frequency path (Hz) and a level path.
template <typename FrequencyAt, typename LevelAt>
Signal shapedTone(Waveform waveform, double seconds, FrequencyAt frequencyAt, LevelAt levelAt,
                  float pulseWidth = 0.5f) {
    Oscillator oscillator(waveform, pulseWidth);
    Signal out(samplesFor(seconds));
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / SampleRate;
        out[i] = oscillator.next(frequencyAt(t)) * levelAt(t);
    }
    return out;
}

/// Seeded noise through a filter whose cutoff follows a path, with a level path.
template <typename CutoffAt, typename LevelAt>
Signal shapedNoise(std::uint32_t seed, double seconds, StateVariableFilter::Mode mode, double resonance,
                   CutoffAt cutoffAt, LevelAt levelAt) {
    NoiseSource noise(seed);
    StateVariableFilter filter(mode, cutoffAt(0.0), resonance);
    Signal out(samplesFor(seconds));
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / SampleRate;
        if (i % 16 == 0) filter.setCutoff(cutoffAt(t));
        out[i] = filter.process(noise.next()) * levelAt(t);
    }
    return out;
}

/// Runs a finished sound through a filter whose cutoff follows a path.
template <typename CutoffAt>
void filterInPlace(Signal& signal, StateVariableFilter::Mode mode, double resonance, CutoffAt cutoffAt) {
    StateVariableFilter filter(mode, cutoffAt(0.0), resonance);
    for (std::size_t i = 0; i < signal.size(); ++i) {
        if (i % 16 == 0) filter.setCutoff(cutoffAt(static_cast<double>(i) / SampleRate));
        signal[i] = filter.process(signal[i]);
    }
}

/// Exponential glide from one value to another over the given time, then held.
inline double glide(double t, double from, double to, double seconds) {
    return from * std::pow(to / from, std::min(t, seconds) / seconds);
}

/// Soft saturation: thickens impacts and keeps their peaks round.
void saturate(Signal& signal, float drive);

/// A struck metal or glass tone: a few slightly stretched partials, the higher ones dying sooner.
Signal bell(double frequencyHz, double seconds);

/// A short mechanical click centred on frequencyHz.
Signal clack(double frequencyHz, std::uint32_t seed);

/// A bright brass-like note whose tone opens as it starts.
Signal brass(double frequencyHz, double gateSeconds);

}  // namespace cv::content::sfx
