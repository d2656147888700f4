/*
 * Implements the shared sound pieces: a soft clipper and three ready-made timbres, two layered in
 * a Mixer and one run sample by sample.
 */
#include "content/sfx/SfxTools.h"

#include <array>

#include "content/synth/Adsr.h"

namespace cv::content::sfx {

// The norm maps 1.0 back to 1.0 whatever the drive. A drive of zero would divide by zero.
void saturate(Signal& signal, float drive) {
    const float norm = 1.0f / std::tanh(drive);
    for (float& s : signal) s = std::tanh(s * drive) * norm;
}

Signal bell(double frequencyHz, double seconds) {
    struct Partial {
        double ratio;
        float level;
        double decayShare;
    };
    constexpr std::array<Partial, 5> Partials{
        {{1.0, 1.0f, 1.0}, {2.01, 0.45f, 0.6}, {3.02, 0.25f, 0.4}, {4.23, 0.12f, 0.25}, {5.41, 0.06f, 0.15}}};
    Mixer mixer;
    for (const Partial& p : Partials) {
        // The given length is also the fundamental's decay time; the top partial dies in 0.15 of
        // it, 75 ms for a 0.5 s bell.
        mixer.add(shapedTone(
                      Waveform::Sine, seconds, [&](double) { return frequencyHz * p.ratio; },
                      [&](double t) { return p.level * strikeAt(t, 0.002, seconds * p.decayShare); }),
                  0);
    }
    return mixer.take();
}

Signal clack(double frequencyHz, std::uint32_t seed) {
    Mixer mixer;
    mixer.add(shapedNoise(
                  seed, 0.05, StateVariableFilter::Mode::BandPass, 2.5, [&](double) { return frequencyHz; },
                  [](double t) { return strikeAt(t, 0.0005, 0.012); }),
              0, 1.5f);
    mixer.add(shapedTone(
                  Waveform::Square, 0.03, [&](double) { return frequencyHz * 0.3; },
                  [](double t) { return strikeAt(t, 0.0005, 0.008); }),
              0, 0.3f);
    return mixer.take();
}

Signal brass(double frequencyHz, double gateSeconds) {
    Adsr envelope({0.03f, 0.2f, 0.75f, 0.25f}, gateSeconds);
    // The saws sit 0.3 percent above and below the note, so 440 Hz beats about 2.6 times a second.
    Oscillator a(Waveform::Saw), b(Waveform::Saw, 0.5f, 0.37);
    StateVariableFilter filter(StateVariableFilter::Mode::LowPass, 500.0, 1.0);
    Signal out(samplesFor(envelope.lengthSeconds()));
    for (std::size_t i = 0; i < out.size(); ++i) {
        // The envelope must advance on every sample, though the cutoff follows it only every 16th.
        // One level drives loudness and brightness: the cutoff peaks at 3600 Hz and settles at
        // 2800 Hz for the sustain of 0.75.
        float level = envelope.next();
        if (i % 16 == 0) filter.setCutoff(400.0 + 3200.0 * level);
        out[i] = filter.process(0.5f * (a.next(frequencyHz * 1.003) + b.next(frequencyHz / 1.003))) * level;
    }
    return out;
}

}  // namespace cv::content::sfx
