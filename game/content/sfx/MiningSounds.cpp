/*
 * Builds the digging, pickup and jetpack sounds from shaped noise and tones summed in a Mixer. The
 * impacts are saturated after mixing, and pebbles supplies the loose stones both for the broken
 * block and for debris on its own. The jetpack differs from the rest: it is rendered longer than
 * needed and then handed to the mastering code to become a loop.
 */
#include "content/sfx/SfxTools.h"
#include "content/sfx/SoundEffects.h"
#include "content/synth/Mastering.h"

namespace cv::content::sfx {
namespace {

using Mode = StateVariableFilter::Mode;

// Small stones ticking on rock: a few bright, random taps.
Signal pebbles(std::uint32_t seed, int count, double spreadSeconds) {
    // This source only places, tunes and levels the taps; the noise inside each tap comes from a
    // seed of its own. Time and pitch are drawn in separate statements, so the order of draws is
    // fixed and a seed gives the same pattern each time.
    NoiseSource random(seed);
    Mixer mixer;
    for (int i = 0; i < count; ++i) {
        double when = random.range(0.0f, static_cast<float>(spreadSeconds));
        double pitch = random.range(1400.0f, 4200.0f);
        mixer.addAt(shapedNoise(
                        seed + 17u * static_cast<std::uint32_t>(i), 0.06, Mode::BandPass, 4.0,
                        [&](double) { return pitch; }, [](double t) { return strikeAt(t, 0.0005, 0.02); }),
                    when, random.range(0.4f, 1.0f));
    }
    return mixer.take();
}

}  // namespace

// A falling noise scrape carries the grit and a narrow pulse wave the motor-like buzz.
Signal drillHit() {
    Mixer mixer;
    mixer.add(shapedNoise(
                  101, 0.16, Mode::BandPass, 1.5, [](double t) { return glide(t, 2600, 1300, 0.12); },
                  [](double t) { return strikeAt(t, 0.002, 0.09); }),
              0, 1.6f);
    mixer.add(shapedTone(
                  Waveform::Square, 0.14, [](double t) { return glide(t, 150, 85, 0.1); },
                  [](double t) { return strikeAt(t, 0.001, 0.06); }, 0.3f),
              0, 0.45f);
    Signal out = mixer.take();
    // This drive mostly lifts the quiet tail: a sample of 0.1 becomes about 0.25, while 1.0 stays
    // 1.0.
    saturate(out, 2.5f);
    return out;
}

Signal blockBreak() {
    Mixer mixer;
    mixer.add(shapedTone(
                  Waveform::Sine, 0.4, [](double t) { return glide(t, 170, 50, 0.3); },
                  [](double t) { return strikeAt(t, 0.002, 0.2); }),
              0, 0.9f);
    mixer.add(shapedNoise(
                  202, 0.5, Mode::LowPass, 0.8, [](double t) { return glide(t, 5000, 350, 0.4); },
                  [](double t) { return strikeAt(t, 0.002, 0.25); }),
              0, 1.2f);
    // The stones start 40 ms late, once the thump has struck, and the last one begins no later
    // than 0.34 s.
    mixer.add(pebbles(203, 6, 0.3), samplesFor(0.04), 0.6f);
    Signal out = mixer.take();
    saturate(out, 1.8f);
    return out;
}

Signal debris() {
    return pebbles(301, 5, 0.22);
}

Signal resourcePickup() {
    Mixer mixer;
    mixer.add(shapedTone(
                  Waveform::Sine, 0.18, [](double t) { return glide(t, 700, 1400, 0.08); },
                  [](double t) { return strikeAt(t, 0.003, 0.1); }),
              0);
    // Same glide an octave up, so the ratio stays exactly 2 throughout and the ear hears one tone.
    // Its shorter decay makes the sound mellow as it fades.
    mixer.add(shapedTone(
                  Waveform::Triangle, 0.18, [](double t) { return glide(t, 1400, 2800, 0.08); },
                  [](double t) { return strikeAt(t, 0.003, 0.06); }),
              0, 0.25f);
    return mixer.take();
}

Signal resourceConvert() {
    // E6 then B6: an open fifth that rings without sounding like a melody fragment.
    Mixer mixer;
    mixer.add(bell(1318.5, 0.8), 0);
    mixer.addAt(bell(1975.5, 0.7), 0.09, 0.7f);
    // A soft sine an octave below the first bell adds body under both.
    mixer.add(shapedTone(
                  Waveform::Sine, 0.5, [](double) { return 659.25; }, [](double t) { return strikeAt(t, 0.01, 0.4); }),
              0, 0.3f);
    return mixer.take();
}

Signal jetpackLoop() {
    constexpr double LoopSeconds = 1.0;
    constexpr double OverlapSeconds = 0.25;
    constexpr double Seconds = LoopSeconds + OverlapSeconds;
    // Whole cycles of the flutter per loop keep the repeats in step.
    auto flutter = [](double t) { return static_cast<float>(1.0 + 0.15 * std::sin(2.0 * Pi * 8.0 * t)); };
    Mixer mixer;
    mixer.add(shapedNoise(
                  601, Seconds, Mode::LowPass, 0.7, [](double) { return 1100.0; }, flutter),
              0);
    mixer.add(shapedNoise(
                  602, Seconds, Mode::BandPass, 1.2, [](double) { return 180.0; }, flutter),
              0, 2.0f);
    // The hiss has a constant level, so it needs no alignment with the loop.
    mixer.add(shapedNoise(
                  603, Seconds, Mode::HighPass, 0.7, [](double) { return 4000.0; }, [](double) { return 1.0f; }),
              0, 0.12f);
    Signal out = mixer.take();
    mastering::crossfadeLoop(out, samplesFor(LoopSeconds));
    return out;
}

}  // namespace cv::content::sfx
