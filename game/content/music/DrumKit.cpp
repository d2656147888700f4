/*
 * Synthesises all drum samples when the kit is built, so that playing a hit is only a lookup. The
 * kick is a falling sine; snare and hats are made from seeded noise and are rendered in several
 * variants, so repeated hits need not sound identical. The same tone and seed give the same kit.
 * Velocity plays no part here, so scaling a hit is left to the caller.
 */
#include "content/music/DrumKit.h"

#include <cmath>

#include "content/synth/Mastering.h"
#include "content/synth/NoiseSource.h"
#include "content/synth/Oscillator.h"
#include "content/synth/PitchSweep.h"
#include "content/synth/StateVariableFilter.h"

namespace cv::content {
namespace {

// Exponential fall to -60 dB over the given time.
float decayCoefficient(float seconds) {
    // Multiplying by this once per sample reaches 0.001, which is -60 dB, after exactly seconds *
    // SampleRate samples, whatever the sample rate.
    return static_cast<float>(std::pow(0.001, 1.0 / (seconds * SampleRate)));
}

Signal renderKick(const DrumKit::Tone& tone) {
    Oscillator body(Waveform::Sine);
    PitchSweep pitch(tone.kickStartHz, tone.kickEndHz, 0.07);
    Signal out(samplesFor(tone.kickDecaySeconds));
    float level = 1.0f;
    const float fall = decayCoefficient(tone.kickDecaySeconds);
    for (float& s : out) {
        // Soft saturation adds the upper harmonics that let a kick be heard on small speakers.
        s = std::tanh(1.6f * body.next(pitch.next())) * level;
        // The level is applied outside the tanh, so the saturation stays equally strong while the
        // kick dies away.
        level *= fall;
    }
    mastering::fadeEdges(out, 0.001, 0.01);
    return out;
}

Signal renderSnare(const DrumKit::Tone& tone, std::uint32_t seed) {
    NoiseSource noise(seed);
    Oscillator body(Waveform::Triangle);
    PitchSweep pitch(tone.snareBodyHz * 1.5, tone.snareBodyHz, 0.03);
    StateVariableFilter rattle(StateVariableFilter::Mode::BandPass, tone.snareNoiseHz, 0.8);
    // The buffer is as long as the noise tail, while the body fades much sooner. With a decay of
    // 0.2 s the noise takes 0.3 s to fall 60 dB and the body 0.08 s.
    Signal out(samplesFor(tone.snareDecaySeconds * 1.5));
    float bodyLevel = 0.7f;
    float noiseLevel = 1.0f;
    const float bodyFall = decayCoefficient(tone.snareDecaySeconds * 0.4f);
    const float noiseFall = decayCoefficient(tone.snareDecaySeconds * 1.5f);
    for (float& s : out) {
        // The kit normalises the snare afterwards, so only the ratio between body and noise
        // matters here, not their sum.
        s = body.next(pitch.next()) * bodyLevel + 1.6f * rattle.process(noise.next()) * noiseLevel;
        bodyLevel *= bodyFall;
        noiseLevel *= noiseFall;
    }
    mastering::fadeEdges(out, 0.001, 0.01);
    return out;
}

Signal renderHat(const DrumKit::Tone& tone, std::uint32_t seed, float seconds) {
    NoiseSource noise(seed);
    StateVariableFilter highPass(StateVariableFilter::Mode::HighPass, tone.hatHz, 0.9);
    StateVariableFilter sheen(StateVariableFilter::Mode::BandPass, tone.hatHz * 1.3, 1.5);
    Signal out(samplesFor(seconds));
    float level = 1.0f;
    const float fall = decayCoefficient(seconds);
    for (float& s : out) {
        float hiss = highPass.process(noise.next());
        // The band-pass is fed the already high-passed noise, so it adds a peak above hatHz
        // without bringing back low frequencies.
        s = (hiss + sheen.process(hiss)) * level;
        level *= fall;
    }
    mastering::fadeEdges(out, 0.0005, 0.005);
    return out;
}

}  // namespace

DrumKit::DrumKit(const Tone& tone, std::uint32_t seed) : _kick(renderKick(tone)) {
    // Peaks of the kit against each other (dBFS): noise is loud for its size, so hats sit well down.
    mastering::normalise(_kick, 0.0f);
    for (std::size_t v = 0; v < Variants; ++v) {
        // Unsigned arithmetic wraps, so a large seed is fine. The masks below give the two hats
        // different noise seeds from the snare of the same variant.
        const auto variantSeed = static_cast<std::uint32_t>(seed * 7919u + v * 104729u + 1u);
        _snares[v] = renderSnare(tone, variantSeed);
        mastering::normalise(_snares[v], -3.0f);
        _hats[v] = renderHat(tone, variantSeed ^ 0x5bd1e995u, 0.05f);
        mastering::normalise(_hats[v], -13.0f);
        _openHats[v] = renderHat(tone, variantSeed ^ 0x27d4eb2fu, 0.3f);
        mastering::normalise(_openHats[v], -15.0f);
    }
}

// Any variant number is accepted, since it wraps around the count; the kick ignores it. The
// reference points into the kit and is valid only as long as the kit lives.
const Signal& DrumKit::hit(Drum drum, std::uint32_t variant) const {
    switch (drum) {
        case Drum::Kick: return _kick;
        case Drum::Snare: return _snares[variant % Variants];
        case Drum::Hat: return _hats[variant % Variants];
        case Drum::OpenHat: break;
    }
    return _openHats[variant % Variants];
}

}  // namespace cv::content
