/*
 * Describes a waltz as data in the same notation as the other themes, and arranges it into
 * sections of 4, 16, 16, 16 and 4 bars. Those 56 bars of three beats make 168 beats, about 93
 * seconds. Melody bars, bass patterns and drum grids are all written for three beats, so they
 * depend on beatsPerBar being set to 3.
 */
#include "content/music/MusicTracks.h"

namespace cv::content {
namespace {

// F major in 3/4, 108 beats per minute. Intro, A, B, A, outro (56 bars), back to the intro.
// G over F (a raised fourth) gives the opening its floating, lydian shimmer.
constexpr std::string_view SongChords = "F G/F Am Dm Bb F/A Gm C F G/F Am Dm Bb C F F";
constexpr std::string_view SongMelody =
    "C5:2 F5:1 | D5:2 B4:1 | C5:1.5 A4:.5 E5:1 | D5:3 | D5:1 F5:1 D5:1 | C5:2 A4:1 | Bb4:1 A4:1 G4:1 |"
    "C5:1.5 Bb4:.5 G4:1 | A4:1 C5:1 F5:1 | G5:2 D5:1 | E5:2 A5:1 | F5:3 | F5:1 D5:1 Bb4:1 |"
    "E5:1.5 D5:.5 C5:1 | C5:1 F5:1 A5:1 | F5:3";
constexpr std::string_view MinorChords = "Dm Bb F C Dm Bb C C Gm Dm Bb F Gm Am Bb C";
constexpr std::string_view MinorMelody =
    "A5:2 F5:1 | D5:2 F5:1 | C5:2 A4:1 | C5:1 D5:1 E5:1 | F5:2 A5:1 | G5:2 F5:1 | E5:1.5 D5:.5 C5:1 | E5:3 |"
    "D5:2 Bb4:1 | A4:2 D5:1 | F5:2 D5:1 | C5:3 | Bb4:1 D5:1 G5:1 | A5:1 G5:1 E5:1 | F5:1 D5:1 Bb4:1 |"
    "C5:1 E5:1 G5:1";

// Six half-beat steps fill the bar. A triad has only indexes 0 to 2, so 3 wraps to the starting
// tone an octave up.
constexpr std::string_view HarpArp = "0:.5 1 2 3 2 1";
constexpr std::string_view SlowArp = "0:1 2 3";
constexpr std::string_view HeldBass = "0:3";
// Counted from the bass note, G/F has the tones F, G, B and D, so index 2 lands on B, the raised
// fourth, where plain F gives C.
constexpr std::string_view WaltzBass = "0:1 2:1 2:1";

// Twelve sixteenths make a bar here, so characters 4 and 8 are the second and third beats.
constexpr DrumLines Light{"x...........", "", "....o...o..."};
constexpr DrumLines Waltz{"x...........", "....o...o...", "..x...x...x."};
// The kick at character 6 splits the bar into two halves of 1.5 beats, pulling against the snare's
// three.
constexpr DrumLines WaltzFull{"x.....x.....", "....x...x...", "x.x.x.x.x.x."};
constexpr DrumLines WaltzFill{"x.....x.....", "....x...x.xx", "x.x.x.x....."};
// Three empty lines have equal length and parse to a groove without hits.
constexpr DrumLines None{};

}  // namespace

Song cavernTheme() {
    Song song;
    song.beatsPerMinute = 108.0;
    song.beatsPerBar = 3;
    song.pad = {Waveform::Saw, 6.0f, {1.0f, 1.0f, 0.8f, 1.4f}, 1100.0f};
    song.bass = {Waveform::Triangle, 0.4f, {0.01f, 0.5f, 0.6f, 0.15f}, 650.0f, 0.8f, 0.15f, 0.8f};
    song.lead = {Waveform::Triangle, 0.5f, {0.05f, 0.4f, 0.75f, 0.35f}, 5.0f, 12.0f, 0.3f, 3500.0f, 0.15f};
    song.pluck = {0.55f, 2.5f, 0.2f};
    song.drums = {120.0f, 45.0f, 0.35f, 210.0f, 0.14f, 3200.0f, 9500.0f};
    song.levels = {0.17f, 0.3f, 0.32f, 0.26f, 0.26f};
    song.roomSize = 0.85f;
    song.roomDamping = 0.5f;
    song.sections = {
        {"F G/F F G/F", "", HeldBass, HarpArp, None, None, 0.8f, 0.6f, 1},
        {SongChords, SongMelody, HeldBass, SlowArp, Light, None, 0.9f, 0.8f, 1},
        {MinorChords, MinorMelody, WaltzBass, HarpArp, Waltz, WaltzFill, 1.0f, 1.0f, 1},
        {SongChords, SongMelody, WaltzBass, HarpArp, WaltzFull, WaltzFill, 1.0f, 1.15f, 1},
        {"Bb C F F", "D5:3 | E5:3 | F5:3 | r:3", HeldBass, SlowArp, Light, None, 0.9f, 0.7f, 1},
    };
    return song;
}

}  // namespace cv::content
