/*
 * Builds the fight sounds by layering shaped noise and shaped tones in a Mixer, each layer with
 * its own pitch or cutoff path and its own level path. The mixed signal is then taken out, and the
 * heavier recipes pass it through saturate so that the layers are squashed together as one sound.
 * The recipes share no state, and their noise seeds are fixed in the code. Offsets given to add
 * are in samples, those given to addAt in seconds.
 */
#include <algorithm>
#include <array>

#include "content/sfx/SfxTools.h"
#include "content/sfx/SoundEffects.h"

namespace cv::content::sfx {
namespace {

using Mode = StateVariableFilter::Mode;

// Sparks and grit in the first moments of a blast or a flame.
Signal crackle(std::uint32_t seed, int count, double spreadSeconds) {
    NoiseSource random(seed);
    Mixer mixer;
    for (int i = 0; i < count; ++i) {
        // Squaring this draw crowds the grains towards the start: with a spread of 0.7 s, a draw
        // of 0.5 lands at 0.175 s, not 0.35 s.
        double when = random.range(0.0f, 1.0f);
        // The index is added to the multiplied seed so that each 20 ms grain gets its own noise
        // and the grains do not sound like copies.
        mixer.addAt(shapedNoise(
                        seed * 31u + static_cast<std::uint32_t>(i), 0.02, Mode::HighPass, 0.8,
                        [](double) { return 2500.0; }, [](double t) { return strikeAt(t, 0.0003, 0.006); }),
                    when * when * spreadSeconds, random.range(0.3f, 1.0f));
    }
    return mixer.take();
}

}  // namespace

// Three layers start together: a bright crack gone in about 50 ms, a body whose low-pass closes
// from 3500 to 250 Hz, and a sine thump dropping to 50 Hz.
Signal gunShot() {
    Mixer mixer;
    mixer.add(shapedNoise(
                  701, 0.12, Mode::HighPass, 0.7, [](double) { return 1500.0; },
                  [](double t) { return strikeAt(t, 0.0005, 0.05); }),
              0, 0.8f);
    mixer.add(shapedNoise(
                  702, 0.35, Mode::LowPass, 0.9, [](double t) { return glide(t, 3500, 250, 0.2); },
                  [](double t) { return strikeAt(t, 0.001, 0.14); }),
              0, 1.2f);
    mixer.add(shapedTone(
                  Waveform::Sine, 0.25, [](double t) { return glide(t, 230, 50, 0.12); },
                  [](double t) { return strikeAt(t, 0.001, 0.1); }),
              0, 0.9f);
    Signal out = mixer.take();
    // Peaks above full scale bend over here: with a drive of 2 the output cannot pass 1 / tanh(2),
    // about 1.04.
    saturate(out, 2.0f);
    return out;
}

Signal gunEmpty() {
    Mixer mixer;
    mixer.add(clack(3500, 801), 0);
    // Each click has fallen by 60 dB after 12.5 ms, so a 28 ms gap keeps the two apart to the ear.
    mixer.addAt(clack(2600, 802), 0.028, 0.5f);
    return mixer.take();
}

Signal reload() {
    Mixer mixer;
    mixer.add(clack(1800, 901), 0);
    // The half sine is 0 at both ends and 1 at 0.1 s, so this slide between the clacks fades in
    // and out without a click. It runs from 0.07 to 0.27 s and ends before the clack at 0.3 s.
    mixer.addAt(shapedNoise(
                    902, 0.2, Mode::BandPass, 2.0, [](double t) { return glide(t, 700, 2600, 0.2); },
                    [](double t) { return static_cast<float>(std::sin(Pi * std::min(1.0, t / 0.2))); }),
                0.07, 0.35f);
    mixer.addAt(clack(1200, 903), 0.3, 1.2f);
    mixer.addAt(clack(2200, 904), 0.34, 0.6f);
    return mixer.take();
}

// Both layers are down 60 dB after about 41 ms, well inside their buffers, so neither is cut off
// while audible.
Signal bulletHit() {
    Mixer mixer;
    mixer.add(shapedNoise(
                  1001, 0.14, Mode::BandPass, 1.2, [](double t) { return glide(t, 1500, 600, 0.1); },
                  [](double t) { return strikeAt(t, 0.0008, 0.04); }),
              0, 2.0f);
    mixer.add(shapedTone(
                  Waveform::Sine, 0.12, [](double t) { return glide(t, 330, 120, 0.08); },
                  [](double t) { return strikeAt(t, 0.001, 0.04); }),
              0, 0.6f);
    return mixer.take();
}

Signal enemyHit() {
    Signal squelch = shapedTone(
        Waveform::Square, 0.22, [](double t) { return glide(t, 340, 150, 0.15); },
        [](double t) { return strikeAt(t, 0.002, 0.08); });
    // The squelch is filtered before mixing so that the closing low-pass does not dull the noise
    // slap added below.
    filterInPlace(squelch, Mode::LowPass, 3.0, [](double t) { return glide(t, 2200, 400, 0.15); });
    Mixer mixer;
    mixer.add(squelch, 0);
    mixer.add(shapedNoise(
                  1101, 0.08, Mode::BandPass, 1.0, [](double) { return 1200.0; },
                  [](double t) { return strikeAt(t, 0.0005, 0.025); }),
              0, 0.8f);
    return mixer.take();
}

Signal enemyDeath() {
    Mixer mixer;
    // The two saws start at 420 and 430.5 Hz but both glide to 55 Hz, so their beating slows and
    // vanishes as the voice falls.
    for (double detune : {1.0, 1.025}) {
        mixer.add(shapedTone(
                      Waveform::Saw, 0.8,
                      [=](double t) {
                          // The vibrato multiplies the glide, so it stays at 4 percent of the
                          // pitch however low the voice has sunk.
                          return glide(t, 420 * detune, 55, 0.65) * (1.0 + 0.04 * std::sin(2.0 * Pi * 11.0 * t));
                      },
                      [](double t) { return strikeAt(t, 0.005, 0.45); }),
                  0, 0.5f);
    }
    Signal voice = mixer.take();
    filterInPlace(voice, Mode::LowPass, 3.0, [](double t) { return glide(t, 3200, 250, 0.6); });
    Mixer out;
    out.add(voice, 0);
    out.addAt(shapedNoise(
                  1201, 0.4, Mode::LowPass, 0.8, [](double t) { return glide(t, 2500, 300, 0.3); },
                  [](double t) { return strikeAt(t, 0.01, 0.2); }),
              0.04, 0.5f);
    return out.take();
}

// A saw, a square and band-passed noise share one level path and form the raw source, which is
// then filtered in parallel bands and summed again. The pitch path's two parts meet at 88 Hz and
// last 0.4 + 1.4 = 1.8 s, the full length; changing Seconds alone would break that match.
Signal bossRoar() {
    constexpr double Seconds = 1.8;
    // The pitch climbs into the roar and sags as the breath runs out.
    auto pitchAt = [](double t) { return t < 0.4 ? glide(t, 58, 88, 0.4) : glide(t - 0.4, 88, 48, 1.4); };
    // The growl swings the level between 0.5 and 1.5 times, 27 times a second. The fade holds at 1
    // until 1.2 s, is 0.5 at 1.5 s and reaches 0 on the last moment, so the roar ends without a
    // step.
    auto levelAt = [](double t) {
        double swell = std::min(1.0, t / 0.15);
        double fade = std::clamp((Seconds - t) / 0.6, 0.0, 1.0);
        return static_cast<float>(swell * fade * (1.0 + 0.5 * std::sin(2.0 * Pi * 27.0 * t)));
    };
    Mixer source;
    source.add(shapedTone(Waveform::Saw, Seconds, pitchAt, levelAt), 0);
    // A ratio of 1.51 is just off a pure fifth (1.5), so the square and the saw beat slowly
    // against each other.
    source.add(shapedTone(
                   Waveform::Square, Seconds, [&](double t) { return pitchAt(t) * 1.51; }, levelAt, 0.3f),
               0, 0.4f);
    source.add(shapedNoise(
                   1301, Seconds, Mode::BandPass, 1.0, [](double) { return 900.0; }, levelAt),
               0, 0.5f);
    const Signal raw = source.take();
    // Vowel-like resonances give the roar a throat.
    struct Formant {
        double hz;
        double resonance;
        float gain;
    };
    constexpr std::array<Formant, 4> Formants{
        {{300, 1.0, 1.0f}, {620, 4.0, 1.2f}, {1150, 5.0, 0.8f}, {2500, 6.0, 0.3f}}};
    Mixer voice;
    for (const Formant& f : Formants) {
        // Each band needs a fresh copy, because filterInPlace overwrites its input and the bands
        // must run side by side, not in series.
        Signal band = raw;
        // The 300 Hz entry alone takes the low-pass, which keeps the 48 to 88 Hz fundamental that
        // the band-passes weaken. Every cutoff rises from 0.85 to 1.15 times its value in 0.5 s,
        // for example 620 Hz from 527 to 713, as if a mouth were opening.
        filterInPlace(band, f.hz < 400 ? Mode::LowPass : Mode::BandPass, f.resonance,
                      [&](double t) { return f.hz * (0.85 + 0.3 * std::min(1.0, t / 0.5)); });
        voice.add(band, 0, f.gain);
    }
    Signal out = voice.take();
    saturate(out, 1.5f);
    return out;
}

Signal explosion() {
    Mixer mixer;
    mixer.add(shapedNoise(
                  1401, 1.8, Mode::LowPass, 0.9, [](double t) { return glide(t, 4500, 140, 1.2); },
                  [](double t) { return strikeAt(t, 0.004, 0.7); }),
              0, 1.4f);
    mixer.add(shapedTone(
                  Waveform::Sine, 1.2, [](double t) { return glide(t, 85, 30, 0.8); },
                  [](double t) { return strikeAt(t, 0.003, 0.5); }),
              0, 1.0f);
    // The sparks wait 20 ms so that the blast's own attack comes first. This is add, not addAt,
    // hence the conversion to samples.
    mixer.add(crackle(1402, 24, 0.7), samplesFor(0.02), 0.35f);
    Signal out = mixer.take();
    saturate(out, 2.2f);
    return out;
}

Signal fireball() {
    constexpr double Seconds = 0.7;
    // Both parts meet at 1700 Hz, and 0.3 + 0.4 s fills Seconds exactly.
    auto centreAt = [](double t) { return t < 0.3 ? glide(t, 300, 1700, 0.3) : glide(t - 0.3, 1700, 450, 0.4); };
    // The quarter sine reaches 1 at 0.25 s, the same moment the linear fade begins (0.7 - 0.45),
    // so the level has a single peak there and is back at 0 at the end.
    auto swell = [](double t) {
        return static_cast<float>(std::sin(Pi * std::min(1.0, t / 0.25) * 0.5) *
                                  std::clamp((Seconds - t) / 0.45, 0.0, 1.0));
    };
    Mixer mixer;
    mixer.add(shapedNoise(1501, Seconds, Mode::BandPass, 1.4, centreAt, swell), 0, 1.6f);
    mixer.add(shapedNoise(
                  1502, Seconds, Mode::LowPass, 0.7, [](double) { return 250.0; }, swell),
              0, 0.8f);
    mixer.add(crackle(1503, 14, 0.5), samplesFor(0.05), 0.25f);
    return mixer.take();
}

Signal shelterHit() {
    struct Partial {
        double hz;
        float level;
        double decay;
    };
    // Inharmonic partials of a thick metal plate.
    constexpr std::array<Partial, 5> Plate{
        {{182, 1.0f, 0.5}, {431, 0.6f, 0.35}, {693, 0.45f, 0.25}, {1047, 0.3f, 0.18}, {1518, 0.2f, 0.1}}};
    Mixer mixer;
    for (const Partial& p : Plate) {
        // The lambdas may hold p by reference because shapedTone finishes with them before the
        // loop moves on. The 0.6 s buffer outlasts the longest decay of 0.5 s.
        mixer.add(shapedTone(
                      Waveform::Sine, 0.6, [&](double) { return p.hz; },
                      [&](double t) { return p.level * strikeAt(t, 0.001, p.decay); }),
                  0, 0.5f);
    }
    mixer.add(shapedNoise(
                  1601, 0.1, Mode::LowPass, 0.8, [](double) { return 2500.0; },
                  [](double t) { return strikeAt(t, 0.0005, 0.03); }),
              0, 1.0f);
    mixer.add(shapedTone(
                  Waveform::Sine, 0.3, [](double t) { return glide(t, 95, 55, 0.2); },
                  [](double t) { return strikeAt(t, 0.001, 0.15); }),
              0, 0.8f);
    Signal out = mixer.take();
    saturate(out, 1.5f);
    return out;
}

Signal shelterRepair() {
    Mixer mixer;
    for (int i = 0; i < 5; ++i) {
        // Five taps climb from 1800 to 2800 Hz, the last at 0.28 s, each with its own seed so they
        // differ in grain as well as pitch.
        mixer.addAt(clack(1800.0 + 250.0 * i, 1700u + static_cast<std::uint32_t>(i)), 0.07 * i, 0.8f);
    }
    // The glide ends at 1050 Hz, almost the pitch of the bell that enters at 0.44 s, so it seems
    // to lead into it.
    mixer.addAt(shapedTone(
                    Waveform::Sine, 0.3, [](double t) { return glide(t, 620, 1050, 0.12); },
                    [](double t) { return strikeAt(t, 0.005, 0.2); }),
                0.36, 0.5f);
    mixer.addAt(bell(1046.5, 0.5), 0.44, 0.5f);
    return mixer.take();
}

}  // namespace cv::content::sfx
