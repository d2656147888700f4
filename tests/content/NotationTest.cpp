/*
 * Checks the text notation for music from its smallest parts up to a finished track. Note and
 * chord names, melodies, chord patterns and drum lines are each parsed and compared with values
 * worked out by hand, with malformed text expected to throw. The song tests then combine these
 * notations in sections and look at the rendered signal: its exact length, melodies that do not
 * fit, and the sound across the loop's seam.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "content/music/Chord.h"
#include "content/music/ChordPattern.h"
#include "content/music/DrumGroove.h"
#include "content/music/Phrase.h"
#include "content/music/Pitch.h"
#include "content/music/SongRenderer.h"

namespace cv::content {
namespace {

TEST(NotationTest, NoteNamesMapToMidiNumbers) {
    struct Case {
        const char* name;
        int midi;
    };
    // The octave number changes at C, so C4 is 12 * (4 + 1) = 60. Cb4 is one below that, 59,
    // although its letter belongs to octave 4.
    const Case cases[] = {{"C4", 60}, {"A4", 69}, {"F#3", 54}, {"Bb5", 82}, {"C#5", 73}, {"Cb4", 59}, {"B0", 23}};
    for (const Case& c : cases) EXPECT_EQ(parseNoteName(c.name), c.midi) << c.name;
    // The octave is required and has a single digit, which is why both "C" and "C44" fail.
    for (const char* bad : {"H4", "C", "C#", "4", "C44", ""})
        EXPECT_THROW(parseNoteName(bad), std::invalid_argument) << bad;
    EXPECT_DOUBLE_EQ(midiToHz(69), 440.0);
    // Nine semitones below A4: 440 * 2^(-9/12).
    EXPECT_NEAR(midiToHz(60), 261.626, 0.001);
}

TEST(NotationTest, ChordNamesGiveRootToneAndBass) {
    struct Case {
        const char* name;
        int root;
        std::vector<int> intervals;
        int bass;
    };
    // Root and bass are semitones above C, from 0 to 11, while intervals count from the root. A
    // bass after the slash leaves the intervals alone, even in G/F, where F is not a tone of the
    // chord.
    const Case cases[] = {{"Am", 9, {0, 3, 7}, 9},      {"F", 5, {0, 4, 7}, 5},   {"G7", 7, {0, 4, 7, 10}, 7},
                          {"Bb", 10, {0, 4, 7}, 10},    {"C/E", 0, {0, 4, 7}, 4}, {"F#m", 6, {0, 3, 7}, 6},
                          {"Em7", 4, {0, 3, 7, 10}, 4}, {"G/F", 7, {0, 4, 7}, 5}, {"Bdim", 11, {0, 3, 6}, 11}};
    for (const Case& c : cases) {
        Chord chord = Chord::parse(c.name);
        EXPECT_EQ(chord.root, c.root) << c.name;
        EXPECT_EQ(chord.intervals, c.intervals) << c.name;
        EXPECT_EQ(chord.bass, c.bass) << c.name;
    }
    EXPECT_THROW(Chord::parse("Cfoo"), std::invalid_argument);
}

TEST(NotationTest, PhraseLengthsCarryOverAndRestsTakeTime) {
    Phrase phrase = Phrase::parse("E5:1.5 D5:.5 C5 | r:1 G4");
    // Five entries give four notes: a rest takes time but is not stored.
    ASSERT_EQ(phrase.notes.size(), 4u);
    // C5 takes over the .5 before it, and G4 the 1 of the rest. The bar line adds nothing.
    EXPECT_DOUBLE_EQ(phrase.lengthBeats, 1.5 + 0.5 + 0.5 + 1 + 1);
    EXPECT_EQ(phrase.notes[2].midi, 72);
    EXPECT_DOUBLE_EQ(phrase.notes[2].beats, 0.5);
    EXPECT_DOUBLE_EQ(phrase.notes[3].beat, 3.5);
    EXPECT_DOUBLE_EQ(phrase.notes[3].beats, 1.0);
    EXPECT_THROW(Phrase::parse("C4:x"), std::invalid_argument);
    EXPECT_THROW(Phrase::parse("C4:-1"), std::invalid_argument);
}

TEST(NotationTest, ChordPatternsFollowTheChord) {
    const ChordPattern pattern = ChordPattern::parse("0:1 1 2 3 0+ r 2-");
    // The rest counts as no step but still fills a beat, hence six steps in seven beats.
    ASSERT_EQ(pattern.steps().size(), 6u);
    EXPECT_DOUBLE_EQ(pattern.lengthBeats(), 7.0);
    const Chord cOverE = Chord::parse("C/E");
    std::vector<int> bass, arp;
    for (const auto& step : pattern.steps()) {
        // A triad has tones 0 to 2, so step 3 is the first tone an octave up. The signs shift by
        // 12: bass tone 2 is 48 and "2-" gives 36, which may lie below the 38 passed in.
        bass.push_back(ChordPattern::pitchOf(step, cOverE, true, 38));
        arp.push_back(ChordPattern::pitchOf(step, cOverE, false, 60));
    }
    // The bass starts on the written bass note E2 and climbs through the chord above it.
    EXPECT_EQ(bass, (std::vector<int>{40, 43, 48, 52, 52, 36}));
    // The arpeggio starts on the root and wraps an octave up past the last tone.
    EXPECT_EQ(arp, (std::vector<int>{60, 64, 67, 72, 72, 55}));
    EXPECT_THROW(ChordPattern::parse("x:1"), std::invalid_argument);
}

TEST(NotationTest, DrumLinesGiveTimedHits) {
    // A column is a quarter of a beat, so column 4 is beat 1. Hits are kept line by line and not
    // by time: the O at beat 0.5 comes last.
    const DrumGroove groove = DrumGroove::parse({"x...X...", "....o...", "..O....."});
    ASSERT_EQ(groove.hits().size(), 4u);
    EXPECT_DOUBLE_EQ(groove.hits()[1].beat, 1.0);
    EXPECT_GT(groove.hits()[1].velocity, groove.hits()[0].velocity);
    EXPECT_LT(groove.hits()[2].velocity, groove.hits()[0].velocity);
    EXPECT_EQ(groove.hits()[3].drum, Drum::OpenHat);
    // Lines that are filled in must have the same length; 4 and 8 columns do not match.
    EXPECT_THROW(DrumGroove::parse({"x...", "x.......", ""}), std::invalid_argument);
    // An open hat is accepted in the third line but not in the first.
    EXPECT_THROW(DrumGroove::parse({"O...", "", ""}), std::invalid_argument);
}

class SongRendererTest : public ::testing::Test {
protected:
    Song song() const {
        Song s;
        s.beatsPerMinute = 120.0;
        // The chords fill two bars of four beats, C taking a whole bar without a length, and the
        // melody matches them with 2 + 2 + 4. The bass pattern and the drum line last one beat, so
        // they may be shorter than the section.
        s.sections = {{"C G:2 F:2", "E5:2 D5:2 | C5:4", "0:1", "", {"x...", "", ""}, {}, 1.0f, 1.0f, 2}};
        return s;
    }
};

TEST_F(SongRendererTest, LoopLastsExactlyTheWrittenBars) {
    // Two repeats of two bars at 120 beats per minute: 8 seconds.
    EXPECT_DOUBLE_EQ(SongRenderer::lengthSeconds(song()), 8.0);
    // Exact to the sample: nothing may be added after the last bar for notes still ringing.
    EXPECT_EQ(SongRenderer::render(song(), 1).size(), 8u * SampleRate);
}

TEST_F(SongRendererTest, RejectsAMelodyThatDoesNotFillItsSection) {
    Song s = song();
    // Seven beats against the eight of the chords; the second melody has nine.
    s.sections[0].melody = "E5:2 D5:2 | C5:3";
    EXPECT_THROW(SongRenderer::render(s, 1), std::invalid_argument);
    s.sections[0].melody = "E5:2 D5:2 | C5:4 | C5:1";
    EXPECT_THROW(SongRenderer::render(s, 1), std::invalid_argument);
}

TEST_F(SongRendererTest, AChordRingingAtTheEndCarriesOnIntoTheStartOfTheLoop) {
    // One bar of a slowly swelling pad: on its own the first moments would be near silence, but the
    // loop starts with the release of the last bar, as it sounds when the track repeats.
    Song s;
    s.beatsPerMinute = 120.0;
    s.sections = {{"C", "", "", "", {}, {}, 1.0f, 1.0f, 1}};
    const Signal loop = SongRenderer::render(s, 1);
    const std::size_t window = SampleRate / 100;
    // Reads a full 10 ms window, so the last valid start is one window before the end.
    auto rms = [&](std::size_t from) {
        double sum = 0.0;
        for (std::size_t i = from; i < from + window; ++i) sum += static_cast<double>(loop[i]) * loop[i];
        return std::sqrt(sum / static_cast<double>(window));
    };
    EXPECT_GT(rms(0), 0.7 * rms(loop.size() - window));
}

}  // namespace
}  // namespace cv::content
