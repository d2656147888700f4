#pragma once
#include <cstdint>

#include "content/music/Chord.h"
#include "content/music/ChordPattern.h"
#include "content/music/Song.h"
#include "content/synth/Mixer.h"
#include "content/synth/NoiseSource.h"
#include "content/synth/Signal.h"

namespace cv::content {

/// Plays a Song into one mono signal: sequences every section's chords, bass, arpeggio, melody and
/// drums on the beat grid, mixes the parts through a shared reverb, and masters the result as a
/// seamless loop exactly as long as the written bars.
class SongRenderer {
public:
    /// Length of the loop in seconds (the sum of all sections and their repeats).
    static double lengthSeconds(const Song& song);

    /// Throws std::invalid_argument when a line is badly written or a melody does not fill its section.
    static Signal render(const Song& song, std::uint32_t seed);

private:
    struct TimedChord {
        Chord chord;
        double beat = 0.0;
        double beats = 0.0;
    };

    SongRenderer(const Song& song, std::uint32_t seed);

    static std::vector<TimedChord> chordsOf(const Section& section, int beatsPerBar);
    static double beatsOf(const Section& section, int beatsPerBar);

    void addSection(const Section& section, double startBeat);
    /// The chord's tones placed inside one octave from PadLowest, so changes move by small steps.
    static std::vector<int> padVoicing(const Chord& chord);
    void addPads(const std::vector<TimedChord>& chords, const Section& section);
    void addBass(const TimedChord& chord, const ChordPattern& pattern);
    void addArp(const TimedChord& chord, const ChordPattern& pattern);
    void addMelody(const Section& section, double startBeat, double sectionBeats);
    void addDrums(const Section& section, double startBeat, double sectionBeats);
    Signal mixdown(std::size_t loopSamples);

    double secondsAt(double beat) const { return beat * _secondsPerBeat; }
    /// A small random variation of loudness so repeated notes are not mechanical.
    float humanise(float velocity);
    std::uint32_t nextSeed() { return ++_notes * 2654435761u; }

    const Song& _song;
    double _secondsPerBeat;
    PadVoice _pad;
    BassVoice _bass;
    LeadVoice _lead;
    PluckVoice _pluck;
    DrumKit _kit;
    NoiseSource _random;
    std::uint32_t _notes = 0;
    Mixer _padBus, _bassBus, _leadBus, _arpBus, _drumBus;
};

}  // namespace cv::content
