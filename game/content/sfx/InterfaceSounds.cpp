/*
 * Builds the menu, alert and jingle sounds from short sine blips, bells, filtered square waves and
 * small note lists played by the music voices. Melodic recipes give their notes as MIDI numbers
 * with start and hold times, turn them into Hz with midiToHz, and place each rendered note in a
 * Mixer. Chords and bells are timed by hand to fall on a chosen note, so moving a melody note
 * means moving its companions too. The recipes keep no state between calls.
 */
#include <algorithm>
#include <array>
#include <initializer_list>

#include "content/music/LeadVoice.h"
#include "content/music/PadVoice.h"
#include "content/music/Pitch.h"
#include "content/music/PluckVoice.h"
#include "content/sfx/SfxTools.h"
#include "content/sfx/SoundEffects.h"

namespace cv::content::sfx {
namespace {

using Mode = StateVariableFilter::Mode;

// One entry of a melody; the start counts from the beginning of the line, so notes may overlap or
// leave gaps.
struct TimedNote {
    double at;       ///< seconds
    double seconds;  ///< held for
    int midi;
};

Signal blip(double fromHz, double toHz, double seconds) {
    return shapedTone(
        Waveform::Sine, seconds, [=](double t) { return glide(t, fromHz, toHz, seconds * 0.5); },
        [=](double t) { return strikeAt(t, 0.001, seconds * 0.6); });
}

Signal brassLine(std::initializer_list<TimedNote> notes) {
    Mixer mixer;
    // Each note rings 0.25 s past its hold time because of the release in brass, so quick notes
    // overlap smoothly.
    for (const TimedNote& note : notes) mixer.addAt(brass(midiToHz(note.midi), note.seconds), note.at, 0.6f);
    return mixer.take();
}

Signal padChord(std::initializer_list<int> midis, double gateSeconds, float brightness) {
    PadVoice pad({Waveform::Saw, 6.0f, {0.05f, 0.4f, 0.7f, 0.6f}, 1400.0f});
    Mixer mixer;
    std::uint32_t seed = 1;
    // Each note of the chord gets its own seed, and the count restarts at 1 on every call.
    for (int midi : midis) mixer.add(pad.render(midiToHz(midi), gateSeconds, 0.5f, brightness, seed++), 0);
    return mixer.take();
}

}  // namespace

Signal alarm() {
    // Two alternating pitches a fourth apart, eight times: urgent but not shrill.
    constexpr double Step = 0.22;
    // The whole number of steps elapsed picks the pitch: at 0.3 s, 0.3 / 0.22 truncates to 1,
    // which is odd, so 988 Hz sounds.
    auto pitchAt = [](double t) { return static_cast<int>(t / Step) % 2 == 0 ? 740.0 : 988.0; };
    // Full level until the last 0.1 s of the 1.76 s, then a straight fade to zero to avoid a
    // click.
    auto levelAt = [](double t) { return static_cast<float>(std::clamp((8 * Step - t) / 0.1, 0.0, 1.0)); };
    Mixer mixer;
    mixer.add(shapedTone(Waveform::Square, 8 * Step, pitchAt, levelAt), 0, 0.6f);
    mixer.add(shapedTone(
                  Waveform::Sine, 8 * Step, [&](double t) { return pitchAt(t) * 0.5; }, levelAt),
              0, 0.5f);
    Signal out = mixer.take();
    // Filtering the sum rounds off the square's upper harmonics, while the sine an octave below
    // passes almost untouched.
    filterInPlace(out, Mode::LowPass, 0.9, [](double) { return 2800.0; });
    return out;
}

Signal waveCleared() {
    // G4 C5 E5 then a held G5 over a C major chord: a short victory call.
    Mixer mixer;
    mixer.add(brassLine({{0.0, 0.11, 67}, {0.12, 0.11, 72}, {0.24, 0.11, 76}, {0.36, 0.8, 79}}), 0);
    // Chord and bell enter at 0.36 s together with the held last note, and the chord shares its
    // 0.8 s hold.
    mixer.addAt(padChord({60, 64, 67, 72}, 0.8, 1.2f), 0.36, 0.8f);
    mixer.addAt(bell(1046.5, 0.9), 0.36, 0.25f);
    return mixer.take();
}

Signal gameOver() {
    // C5 G4 Eb4 falling to a long C4 with a slow, sad vibrato, over a C minor chord.
    LeadVoice voice({Waveform::Square, 0.35f, {0.02f, 0.3f, 0.7f, 0.5f}, 4.5f, 25.0f, 0.2f, 1500.0f, 0.0f});
    Mixer mixer;
    // Only the first entry names TimedNote; that is enough for the list's type to be deduced, and
    // the others convert to it.
    for (const TimedNote& note : {TimedNote{0.0, 0.35, 72}, {0.4, 0.35, 67}, {0.8, 0.35, 63}, {1.2, 0.9, 60}}) {
        mixer.addAt(voice.render(midiToHz(note.midi), note.seconds, 0.6f), note.at);
    }
    mixer.addAt(padChord({48, 55, 60, 63}, 0.9, 0.6f), 1.2, 0.7f);
    return mixer.take();
}

Signal buttonClick() {
    Mixer mixer;
    mixer.add(blip(1500, 1100, 0.05), 0);
    mixer.add(shapedNoise(
                  1801, 0.01, Mode::HighPass, 0.7, [](double) { return 5000.0; },
                  [](double t) { return strikeAt(t, 0.0003, 0.003); }),
              0, 0.3f);
    return mixer.take();
}

Signal toggle() {
    Mixer mixer;
    mixer.add(blip(900, 900, 0.04), 0);
    // The first blip ends at 40 ms, leaving a 10 ms gap before this one, a fifth higher (1350 /
    // 900 = 1.5).
    mixer.addAt(blip(1350, 1350, 0.06), 0.05);
    return mixer.take();
}

Signal purchase() {
    Mixer mixer;
    mixer.add(bell(1568.0, 0.45), 0);
    // The second bell is a fourth higher and starts while the first still rings, so they blend
    // into one chime.
    mixer.addAt(bell(2093.0, 0.55), 0.08);
    mixer.add(shapedNoise(
                  1901, 0.3, Mode::HighPass, 0.7, [](double) { return 7000.0; },
                  [](double t) { return strikeAt(t, 0.002, 0.15); }),
              0, 0.15f);
    return mixer.take();
}

Signal purchaseDenied() {
    Mixer mixer;
    for (const TimedNote& note : {TimedNote{0.0, 0.13, 50}, {0.17, 0.2, 45}}) {
        // The level stays full and falls only in the last 20 ms, which gives a flat buzz instead
        // of a struck note. The first note ends at 0.13 s, so 40 ms of silence separates the two.
        mixer.addAt(shapedTone(
                        Waveform::Square, note.seconds, [&](double) { return midiToHz(note.midi); },
                        [&](double t) { return static_cast<float>(std::clamp((note.seconds - t) / 0.02, 0.0, 1.0)); }),
                    note.at);
    }
    Signal out = mixer.take();
    filterInPlace(out, Mode::LowPass, 1.2, [](double) { return 1100.0; });
    return out;
}

Signal upgradeUnlocked() {
    // A rising C major arpeggio over two octaves, crowned with a bell.
    PluckVoice pluck({0.8f, 1.2f, 0.1f});
    Mixer mixer;
    int step = 0;
    for (int midi : {72, 76, 79, 84, 88}) {
        mixer.addAt(pluck.render(midiToHz(midi), 0.6, 0.7f, 2000u + static_cast<std::uint32_t>(step)), 0.085 * step);
        ++step;
    }
    // The bell lands at 0.34 s with the fifth pluck (4 * 0.085) and has the same pitch, E6.
    mixer.addAt(bell(1318.5, 1.0), 0.34, 0.35f);
    mixer.add(padChord({60, 64, 67}, 0.9, 1.0f), 0, 0.6f);
    return mixer.take();
}

Signal pause() {
    Mixer mixer;
    mixer.add(blip(659.25, 659.25, 0.12), 0);
    mixer.addAt(blip(440.0, 440.0, 0.18), 0.09, 0.8f);
    return mixer.take();
}

Signal jokeMode() {
    // A low "bruh": lips opening (b), a short rolled r, then a lazy "uh" that sags in pitch.
    constexpr double Seconds = 0.75;
    auto pitchAt = [](double t) { return glide(t, 118, 78, Seconds) * (1.0 + 0.02 * std::sin(2.0 * Pi * 6.0 * t)); };
    auto levelAt = [](double t) {
        double open = std::min(1.0, t / 0.035);
        // The roll dips the level to 0.3 at its lowest, 28 times a second, for a little under four
        // flutters.
        double roll = t > 0.04 && t < 0.17 ? 0.65 + 0.35 * std::sin(2.0 * Pi * 28.0 * t) : 1.0;
        double fade = std::clamp((Seconds - t) / 0.25, 0.0, 1.0);
        return static_cast<float>(open * roll * fade);
    };
    Mixer source;
    source.add(shapedTone(Waveform::Saw, Seconds, pitchAt, levelAt), 0);
    source.add(shapedNoise(
                   2101, Seconds, Mode::BandPass, 0.7, [](double) { return 1500.0; }, levelAt),
               0, 0.05f);
    const Signal raw = source.take();

    // Formant targets: the r (low third formant) glides into the "uh" vowel.
    struct Formant {
        double rHz;
        double uhHz;
        double resonance;
        float gain;
    };
    constexpr std::array<Formant, 3> Formants{
        {{380, 650, 5.0, 1.0f}, {1000, 1200, 7.0, 0.7f}, {1400, 2400, 8.0, 0.25f}}};
    Mixer voice;
    for (const Formant& f : Formants) {
        // Copied because filterInPlace overwrites its input and each formant must start from the
        // same raw source.
        Signal band = raw;
        filterInPlace(band, Mode::BandPass, f.resonance, [&](double t) {
            // Stays 0 until 0.12 s and reaches 1 at 0.2 s. Halfway, at 0.16 s, the first formant
            // is at 515 Hz, between 380 and 650.
            double toVowel = std::clamp((t - 0.12) / 0.08, 0.0, 1.0);
            // Closed lips muffle the first moment.
            double lips = std::min(1.0, 0.4 + t / 0.04);
            // The lips factor starts at 0.4 and reaches 1 after 24 ms, so the first formant opens
            // from 152 Hz up to 380 Hz.
            return (f.rHz + (f.uhHz - f.rHz) * toVowel) * lips;
        });
        voice.add(band, 0, f.gain);
    }
    Signal out = voice.take();
    saturate(out, 1.4f);
    return out;
}

}  // namespace cv::content::sfx
