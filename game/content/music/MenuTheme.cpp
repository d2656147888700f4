/*
 * Holds a score as text and packs it, with its sound settings, into a Song for SongRenderer to
 * play. The verse is stored as six bars plus a separate two-bar ending, so the same stem can lead
 * to an open or a closed ending. Chords set the length of a section, and a melody with notes must
 * add up to the same number of beats or rendering throws. The 40 bars make 160 beats, about 114
 * seconds.
 */
#include "content/music/MusicTracks.h"

namespace cv::content {
namespace {

// D major, 84 beats per minute. Intro, verse, verse, bridge, verse, outro (40 bars), back to the intro.
constexpr std::string_view VerseChords = "D A/C# Bm G D/F# G";
// The bar line that closes the first literal also separates tokens, because adjacent literals are
// joined with nothing between them.
constexpr std::string_view VerseMelody =
    "F#5:1.5 E5:.5 D5:1 E5:1 | E5:1.5 A4:.5 A4:2 | D5:1.5 C#5:.5 B4:1 C#5:1 | D5:3 r:1 |"
    "F#5:1.5 G5:.5 A5:1 F#5:1 | G5:1.5 F#5:.5 E5:1 D5:1";
constexpr std::string_view OpenEndingChords = "Em7 A";
// The closing rest counts: the two chords last 8 beats, and without it this line would be 7 beats
// long and be rejected.
constexpr std::string_view OpenEnding = "E5:1 F#5:1 G5:1 E5:1 | E5:2 C#5:1 r:1";
constexpr std::string_view ClosedEndingChords = "Em7 A:2 D:2";
constexpr std::string_view ClosedEnding = "E5:1 G5:1 F#5:1 E5:1 | C#5:2 D5:2";

constexpr std::string_view BridgeChords = "G A F#m Bm G A Bm A";
constexpr std::string_view BridgeMelody =
    "B4:1 D5:1 G5:2 | F#5:1 E5:1 C#5:2 | C#5:1 E5:1 A5:2 | F#5:3 r:1 |"
    "G5:1.5 F#5:.5 E5:1 D5:1 | C#5:1.5 D5:.5 E5:2 | D5:1 C#5:1 B4:1 D5:1 | A4:1 C#5:1 E5:2";

constexpr std::string_view OutroChords = "G D/F# Em7 A";
constexpr std::string_view OutroMelody = "D5:4 | A4:4 | B4:2 G4:2 | A4:4";

constexpr std::string_view RollingArp = "0:.5 1 2 3 4 3 2 1";
constexpr std::string_view QuarterArp = "0:1 2 3 2";
constexpr std::string_view WholeBass = "0:4";
constexpr std::string_view WalkingBass = "0:1.5 0:.5 2:2";
constexpr std::string_view BridgeBass = "0:1.5 0:.5 1:1 2:1";

constexpr DrumLines Brushes{"x.......x.......", "", "..o...o...o...o."};
constexpr DrumLines Full{"x.......x.x.....", "....x.......x...", "x.o.x.o.x.o.x.o."};
constexpr DrumLines FullFill{"x.......x.x.....", "....x.......x.xo", "x.o.x.o.x.o.x..."};
constexpr DrumLines BridgeGroove{"x.....x...x.....", "....x.......x...", "x.x.x.x.x.x.x.x."};
constexpr DrumLines None{};

Section verse(std::string_view chords, std::string_view melody, std::string_view arp, DrumLines drums, DrumLines fill,
              float brightness) {
    return Section{chords, melody, WalkingBass, arp, drums, fill, 0.9f, brightness, 1};
}

}  // namespace

Song menuTheme() {
    Song song;
    song.beatsPerMinute = 84.0;
    // The braces fill members by position, so these values depend on the declaration order in each
    // Tone struct.
    song.pad = {Waveform::Saw, 7.0f, {1.2f, 1.0f, 0.8f, 1.6f}, 1300.0f};
    song.bass = {Waveform::Triangle, 0.6f, {0.01f, 0.4f, 0.7f, 0.15f}, 700.0f, 1.0f, 0.12f, 0.8f};
    song.lead = {Waveform::Triangle, 0.5f, {0.03f, 0.5f, 0.7f, 0.45f}, 5.0f, 10.0f, 0.3f, 4000.0f, 0.25f};
    song.pluck = {0.45f, 2.2f, 0.15f};
    song.drums = {130.0f, 45.0f, 0.4f, 200.0f, 0.15f, 3000.0f, 9000.0f};
    song.levels = {0.16f, 0.32f, 0.34f, 0.22f, 0.3f};
    song.roomSize = 0.75f;
    // Sections hold string views; the text behind them is string literals, which outlive the
    // returned Song.
    song.sections = {
        {"D Bm G A", "", WholeBass, RollingArp, None, None, 0.8f, 0.6f, 1},
        verse(VerseChords, VerseMelody, QuarterArp, Brushes, None, 0.8f),
        verse(OpenEndingChords, OpenEnding, QuarterArp, Brushes, None, 0.8f),
        verse(VerseChords, VerseMelody, RollingArp, Full, None, 1.0f),
        verse(ClosedEndingChords, ClosedEnding, RollingArp, Full, FullFill, 1.0f),
        {BridgeChords, BridgeMelody, BridgeBass, RollingArp, BridgeGroove, FullFill, 1.0f, 1.2f, 1},
        verse(VerseChords, VerseMelody, RollingArp, Full, None, 1.1f),
        verse(ClosedEndingChords, ClosedEnding, RollingArp, Full, FullFill, 1.1f),
        {OutroChords, OutroMelody, WholeBass, QuarterArp, Brushes, None, 0.9f, 0.7f, 1},
    };
    return song;
}

}  // namespace cv::content
