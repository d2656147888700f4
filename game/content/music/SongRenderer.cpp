/*
 * Plays a Song into five buses, one per part, then mixes them into one looping signal. render
 * walks the sections and their repeats with a running start beat, addSection times the chords and
 * hands them to the part methods, and mixdown runs once after the last section. Chords decide how
 * long a section is; the other parts are fitted to that or checked against it. Velocity variation
 * comes from one shared random source, so the order in which parts are added affects the result.
 */
#include "content/music/SongRenderer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>

#include "content/music/ChordPattern.h"
#include "content/music/NotationToken.h"
#include "content/music/Phrase.h"
#include "content/music/Pitch.h"
#include "content/synth/Compressor.h"
#include "content/synth/Mastering.h"
#include "content/synth/Reverb.h"

namespace cv::content {
namespace {

// Lowest notes of each part's register (MIDI): pads around middle C, bass in the second octave.
constexpr int PadLowest = 55;
constexpr int BassLowest = 38;
constexpr int ArpLowest = 60;
// Releases and reverb ring on past the last bar; that tail is folded onto the start of the loop.
constexpr double TailSeconds = 4.0;
constexpr float WetGain = 0.8f;
constexpr float PeakDbfs = -1.5f;
// Relative to the mix level the part gains give (a full arrangement peaks near 0 dBFS).
constexpr float CompressorThresholdDbfs = -8.0f;
// Melody notes are held a little short of their written length so repeated notes re-attack.
constexpr double LeadGate = 0.92;
constexpr double BassGate = 0.85;

}  // namespace

SongRenderer::SongRenderer(const Song& song, std::uint32_t seed)
    : _song(song),
      _secondsPerBeat(60.0 / song.beatsPerMinute),
      _pad(song.pad),
      _bass(song.bass),
      _lead(song.lead),
      _pluck(song.pluck),
      _kit(song.drums, seed),
      _random(seed) {}

// A chord with no length takes a whole bar, not the previous length as in Phrase: "Em7 A:2 D:2" in
// four-beat bars starts at beats 0, 4 and 6. Beats count from the start of the section; addSection
// shifts them.
std::vector<SongRenderer::TimedChord> SongRenderer::chordsOf(const Section& section, int beatsPerBar) {
    std::vector<TimedChord> chords;
    double beat = 0.0;
    for (const NotationToken& token : NotationToken::split(section.chords)) {
        double beats = token.beats.value_or(beatsPerBar);
        chords.push_back({Chord::parse(token.head), beat, beats});
        beat += beats;
    }
    return chords;
}

double SongRenderer::beatsOf(const Section& section, int beatsPerBar) {
    double beats = 0.0;
    for (const TimedChord& chord : chordsOf(section, beatsPerBar)) beats += chord.beats;
    return beats;
}

double SongRenderer::lengthSeconds(const Song& song) {
    double beats = 0.0;
    for (const Section& section : song.sections) beats += section.repeats * beatsOf(section, song.beatsPerBar);
    return beats * 60.0 / song.beatsPerMinute;
}

// Varies downwards only, by at most 8 %, so the given velocity stays the ceiling.
float SongRenderer::humanise(float velocity) {
    return velocity * _random.range(0.92f, 1.0f);
}

// Places each tone at its one position between 55 and 66, so neighbouring chords share keys that
// addPads can hold. A minor becomes 57, 60, 64 and F major 65, 57, 60, so two notes carry over.
// The extra + 12 is needed because % gives a negative remainder for a negative number.
std::vector<int> SongRenderer::padVoicing(const Chord& chord) {
    std::vector<int> notes;
    for (int interval : chord.intervals)
        notes.push_back(PadLowest + ((chord.root + interval - PadLowest) % 12 + 12) % 12);
    return notes;
}

void SongRenderer::addPads(const std::vector<TimedChord>& chords, const Section& section) {
    if (section.padLevel <= 0.0f) return;
    // A tone shared by consecutive chords is held rather than struck again, as a player would.
    std::map<int, double> heldSince;  // MIDI note -> beat it started
    // A pad note is rendered when it ends, since its full length is known only then, and is placed
    // back at its start beat.
    auto release = [&](int midi, double endBeat) {
        const double start = heldSince.at(midi);
        _padBus.addAt(_pad.render(midiToHz(midi), secondsAt(endBeat - start), section.padLevel, section.padBrightness,
                                  nextSeed()),
                      secondsAt(start));
        heldSince.erase(midi);
    };
    for (std::size_t i = 0; i < chords.size(); ++i) {
        // try_emplace leaves a note that is already held at its earlier start beat.
        for (int midi : padVoicing(chords[i].chord)) heldSince.try_emplace(midi, chords[i].beat);
        const double endBeat = chords[i].beat + chords[i].beats;
        // Nothing follows the last chord, so all held notes end with it and pads do not carry over
        // into the next section.
        const std::vector<int> next = i + 1 < chords.size() ? padVoicing(chords[i + 1].chord) : std::vector<int>{};
        // Collected first because release erases from heldSince, which must not happen while the
        // loop is iterating over it.
        std::vector<int> ending;
        for (const auto& [midi, start] : heldSince) {
            if (std::find(next.begin(), next.end(), midi) == next.end()) ending.push_back(midi);
        }
        for (int midi : ending) release(midi, endBeat);
    }
}

// Restarts the pattern on each chord and cuts it off at the chord's end. Under a two-beat chord a
// step at beat 2 is skipped, but a step that has already started keeps its full length. The break
// relies on steps being in time order, and the outer loop on a pattern longer than zero beats;
// addSection filters out empty patterns.
void SongRenderer::addBass(const TimedChord& chord, const ChordPattern& pattern) {
    for (double offset = 0.0; offset < chord.beats; offset += pattern.lengthBeats()) {
        for (const ChordPattern::Step& step : pattern.steps()) {
            if (offset + step.beat >= chord.beats) break;
            int midi = ChordPattern::pitchOf(step, chord.chord, true, BassLowest);
            _bassBus.addAt(_bass.render(midiToHz(midi), secondsAt(step.beats) * BassGate, humanise(1.0f)),
                           secondsAt(chord.beat + offset + step.beat));
        }
    }
}

void SongRenderer::addArp(const TimedChord& chord, const ChordPattern& pattern) {
    for (double offset = 0.0; offset < chord.beats; offset += pattern.lengthBeats()) {
        for (const ChordPattern::Step& step : pattern.steps()) {
            if (offset + step.beat >= chord.beats) break;
            int midi = ChordPattern::pitchOf(step, chord.chord, false, ArpLowest);
            _arpBus.addAt(_pluck.render(midiToHz(midi), secondsAt(step.beats), humanise(1.0f), nextSeed()),
                          secondsAt(chord.beat + offset + step.beat));
        }
    }
}

void SongRenderer::addMelody(const Section& section, double startBeat, double sectionBeats) {
    Phrase phrase = Phrase::parse(section.melody);
    // A written line must fill its section exactly: a miscounted bar would shift everything after it.
    if (!phrase.notes.empty() && std::abs(phrase.lengthBeats - sectionBeats) > 1e-9) {
        throw std::invalid_argument("melody does not fill its section: " + std::string(section.melody.substr(0, 40)));
    }
    for (const NoteEvent& note : phrase.notes) {
        _leadBus.addAt(_lead.render(midiToHz(note.midi), secondsAt(note.beats) * LeadGate, humanise(1.0f)),
                       secondsAt(startBeat + note.beat));
    }
}

void SongRenderer::addDrums(const Section& section, double startBeat, double sectionBeats) {
    const DrumGroove groove = DrumGroove::parse(section.drums);
    const DrumGroove fill = DrumGroove::parse(section.fill);
    const double barBeats = _song.beatsPerBar;
    for (double bar = 0.0; bar < sectionBeats; bar += barBeats) {
        bool lastBar = bar + barBeats >= sectionBeats;
        const DrumGroove& played = lastBar && !fill.hits().empty() ? fill : groove;
        for (const DrumGroove::Hit& hit : played.hits()) {
            // Drops hits written past the end of a shorter bar, which would otherwise sound inside
            // the next one.
            if (hit.beat >= barBeats) continue;
            _drumBus.addAt(_kit.hit(hit.drum, nextSeed() >> 16), secondsAt(startBeat + bar + hit.beat),
                           humanise(hit.velocity));
        }
    }
}

void SongRenderer::addSection(const Section& section, double startBeat) {
    std::vector<TimedChord> chords = chordsOf(section, _song.beatsPerBar);
    const ChordPattern bass = ChordPattern::parse(section.bass);
    const ChordPattern arp = ChordPattern::parse(section.arp);
    double sectionBeats = 0.0;
    for (TimedChord& chord : chords) {
        sectionBeats += chord.beats;
        // Shifted before the calls below, which expect beats counted from the start of the song.
        chord.beat += startBeat;
        if (!bass.empty()) addBass(chord, bass);
        if (!arp.empty()) addArp(chord, arp);
    }
    addPads(chords, section);
    addMelody(section, startBeat, sectionBeats);
    addDrums(section, startBeat, sectionBeats);
}

Signal SongRenderer::mixdown(std::size_t loopSamples) {
    const std::size_t total = loopSamples + samplesFor(TailSeconds);
    // The loop below reads each bus up to total, so even an unused one must be at least that long.
    for (Mixer* bus : {&_padBus, &_bassBus, &_leadBus, &_arpBus, &_drumBus}) bus->extendTo(total);
    const PartLevels& gain = _song.levels;
    const PartLevels& send = _song.reverbSends;
    Reverb reverb(_song.roomSize, _song.roomDamping);
    Compressor glue(CompressorThresholdDbfs, 2.0f, 0.005f, 0.15f);
    Signal out(total);
    for (std::size_t i = 0; i < total; ++i) {
        float pad = _padBus.mix()[i] * gain.pad;
        float bass = _bassBus.mix()[i] * gain.bass;
        float lead = _leadBus.mix()[i] * gain.lead;
        float arp = _arpBus.mix()[i] * gain.arp;
        float drums = _drumBus.mix()[i] * gain.drums;
        // Sends are taken after the part gains: a pad gain of 0.16 with a send of 0.5 feeds 0.08
        // of the pad bus to the reverb.
        float wet =
            reverb.process(pad * send.pad + bass * send.bass + lead * send.lead + arp * send.arp + drums * send.drums);
        out[i] = glue.process(pad + bass + lead + arp + drums + wet * WetGain);
    }
    mastering::removeDc(out);
    mastering::foldTail(out, loopSamples);
    // Comes last because folding adds the tail to the opening and can raise the peak; -1.5 dBFS is
    // about 0.84 of full scale.
    mastering::normalise(out, PeakDbfs);
    return out;
}

Signal SongRenderer::render(const Song& song, std::uint32_t seed) {
    SongRenderer renderer(song, seed);
    double beat = 0.0;
    for (const Section& section : song.sections) {
        const double beats = beatsOf(section, song.beatsPerBar);
        // Each repeat is played anew instead of copied, so it draws fresh random velocities.
        for (int r = 0; r < section.repeats; ++r) {
            renderer.addSection(section, beat);
            beat += beats;
        }
    }
    return renderer.mixdown(samplesFor(beat * renderer._secondsPerBeat));
}

}  // namespace cv::content
