/*
 * Writes a minor-key piece as text and settings and returns it as a Song. The theme and climb
 * blocks are each heard twice around a bridge, and return with changed pad settings or arpeggio
 * instead of new notes. The chord lists give 4 + 5 * 8 + 4 = 48 bars, which is 192 beats or about
 * 111 seconds. The constants sit in an unnamed namespace, so another track can reuse names such as
 * BridgeChords without a clash.
 */
#include "content/music/MusicTracks.h"

namespace cv::content {
namespace {

// A minor, 104 beats per minute. Intro, A, B, A, C (bridge), B, outro (48 bars), back to the intro.
// The major dominant (E) gives the minor key its forward pull.
constexpr std::string_view ThemeChords = "Am F C G Am F G E";
constexpr std::string_view ThemeMelody =
    "E5:1.5 A4:.5 A4:.5 B4:.5 C5:.5 D5:.5 | C5:1.5 A4:.5 F5:2 | E5:1.5 G4:.5 G4:.5 A4:.5 B4:.5 C5:.5 | D5:3 r:1 |"
    "E5:1.5 A4:.5 A4:.5 B4:.5 C5:.5 E5:.5 | A5:1.5 G5:.5 F5:1 E5:1 | D5:1 E5:.5 D5:.5 B4:1 G4:1 | G#4:2 B4:1 E5:1";
constexpr std::string_view ClimbChords = "F G Em Am Dm G C E";
constexpr std::string_view ClimbMelody =
    "A5:2 G5:1 F5:1 | G5:1.5 F5:.5 E5:1 D5:1 | E5:2 B4:1 E5:1 | C5:3 r:1 |"
    "D5:1 F5:1 A5:1 F5:1 | G5:1 F5:.5 E5:.5 D5:1 B4:1 | C5:1 E5:1 G5:1 E5:1 | B4:2 G#4:1 B4:1";
// The bridge borrows B flat for a darker colour before the dominant returns.
constexpr std::string_view BridgeChords = "Dm Am Bb F Dm Am E E";
constexpr std::string_view BridgeMelody =
    "F5:3 E5:1 | E5:2 C5:2 | D5:3 F5:1 | C5:4 | A4:1 D5:1 F5:1 A5:1 | G5:1 E5:1 C5:2 | G#4:2 B4:2 | E5:4";

constexpr std::string_view PulseBass = "0:.5 0 0+ 0 0 0 0+ 0";
// The lengths add up to 4 beats, so under a chord lasting one bar the pattern plays exactly once.
constexpr std::string_view GallopBass = "0:.75 0:.75 0:.5 0+:.5 0:.5 2:.5 0:.5";
constexpr std::string_view BridgeBass = "0:2 2:2";
constexpr std::string_view EighthArp = "0:.5 2 3 2 4 2 3 2";
constexpr std::string_view QuarterArp = "0:1 2 3 2";

constexpr DrumLines Heartbeat{"x...x...x...x...", "", ""};
constexpr DrumLines Drive{"x.....x.x.......", "....x.......x...", "x.x.x.x.x.x.x.x."};
constexpr DrumLines DriveOpen{"x.....x.x.......", "....x.......x...", "x.x.x.xOx.x.x.xO"};
// A fill replaces the whole bar, not one line of it, so the first line has to repeat Drive's for
// that part to carry on unchanged.
constexpr DrumLines DriveFill{"x.....x.x.......", "....x.....x.xxxx", "x.x.x.x.x.x....."};
constexpr DrumLines Sparse{"x.......x.......", "", "x...x...x...x..."};
constexpr DrumLines None{};

}  // namespace

Song mineTheme() {
    Song song;
    song.beatsPerMinute = 104.0;
    // With section brightness between 0.6 and 1.2, the pad cutoff moves between 960 and 1920 Hz
    // over the piece.
    song.pad = {Waveform::Saw, 9.0f, {0.8f, 1.0f, 0.75f, 1.2f}, 1600.0f};
    song.bass = {Waveform::Saw, 0.5f, {0.004f, 0.25f, 0.6f, 0.06f}, 380.0f, 2.5f, 0.12f, 1.6f};
    song.lead = {Waveform::Square, 0.3f, {0.015f, 0.3f, 0.65f, 0.3f}, 5.5f, 14.0f, 0.25f, 2800.0f, 0.0f};
    song.pluck = {0.65f, 1.2f, 0.1f};
    song.drums = {165.0f, 48.0f, 0.35f, 185.0f, 0.18f, 2500.0f, 8000.0f};
    song.levels = {0.15f, 0.34f, 0.28f, 0.2f, 0.38f};
    song.roomSize = 0.6f;
    // An empty melody passes the length check, so the intro and outro need no written rests. The
    // bridge pairs Sparse with DriveFill, so only its eighth bar is busy, leading into the climb.
    song.sections = {
        {"Am Am F G", "", PulseBass, EighthArp, Heartbeat, None, 0.7f, 0.6f, 1},
        {ThemeChords, ThemeMelody, GallopBass, QuarterArp, Drive, DriveFill, 0.9f, 0.9f, 1},
        {ClimbChords, ClimbMelody, PulseBass, EighthArp, DriveOpen, DriveFill, 1.0f, 1.1f, 1},
        {ThemeChords, ThemeMelody, GallopBass, EighthArp, Drive, DriveFill, 1.0f, 1.0f, 1},
        {BridgeChords, BridgeMelody, BridgeBass, QuarterArp, Sparse, DriveFill, 1.0f, 0.8f, 1},
        {ClimbChords, ClimbMelody, PulseBass, EighthArp, DriveOpen, DriveFill, 1.0f, 1.2f, 1},
        {"Am F G E", "", PulseBass, EighthArp, Heartbeat, None, 0.8f, 0.7f, 1},
    };
    return song;
}

}  // namespace cv::content
