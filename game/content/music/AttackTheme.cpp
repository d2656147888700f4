/*
 * Writes a song as data: chord names, melodies, chord-step patterns and drum grids, which
 * attackTheme arranges into sections without making any sound. The sections run 4, 8, 8, 8, 8, 8,
 * 8, 8 and 4 bars, which gives the 64; at four beats a bar that is 256 beats, or about 110
 * seconds. Chords go one to a bar, so a chord line and its melody must keep the same number of
 * bars.
 */
#include "content/music/MusicTracks.h"

namespace cv::content {
namespace {

// C minor, 140 beats per minute. Intro, A, B, A, break, A, B, A, outro (64 bars).
// The break drops to half time over a menacing D flat before the riff comes back.
constexpr std::string_view RiffChords = "Cm Ab Bb Cm Cm Ab Fm G";
// A length holds until the next one is given: the first bar is four halves, 1, then two halves,
// which makes 4 beats. Each bar has to reach that sum or the rest of the tune slips against the
// chords.
constexpr std::string_view RiffMelody =
    "C5:.5 C5 Eb5 C5 G5:1 F5:.5 Eb5 | Eb5:.5 Eb5 F5 Eb5 C5:1 Ab4 | D5:.5 D5 F5 D5 Bb5:1 Ab5:.5 G5 | G5:2 Eb5:1 D5 |"
    "C5:.5 C5 Eb5 C5 G5:1 F5:.5 Eb5 | Eb5:.5 Eb5 F5 G5 Ab5:1 G5:.5 F5 | F5:.5 Eb5 C5 Ab4 F5:1 Eb5 |"
    "D5:1 B4 G4 B4";
constexpr std::string_view SoarChords = "Ab Bb Gm Cm Fm Bb Eb G";
constexpr std::string_view SoarMelody =
    "Eb5:2 Ab5:2 | F5:1.5 G5:.5 F5:1 D5:1 | D5:1 G5:1 Bb5:2 | G5:3 r:1 |"
    "Ab5:1.5 G5:.5 F5:1 C5:1 | D5:1.5 Eb5:.5 F5:2 | G5:1.5 F5:.5 Eb5:1 Bb4:1 | B4:2 D5:2";
constexpr std::string_view BreakChords = "Cm Cm Db Db Cm Cm G G";
constexpr std::string_view BreakMelody = "C5:4 | Eb5:4 | Db5:4 | F5:4 | G5:4 | Eb5:4 | D5:4 | B4:4";

// Eight half-beat steps fill one bar; the third and seventh jump an octave.
constexpr std::string_view EighthBass = "0:.5 0 0+ 0 0 0 0+ 0";
constexpr std::string_view BrokenBass = "0:.5 r 0 r 0 r 0 0";
// One beat long, so four rounds make a bar. Over Cm it plays C, Eb, G and then the Eb an octave
// higher.
constexpr std::string_view SixteenthArp = "0:.25 1 2 1+";
constexpr std::string_view EighthArp = "0:.5 2 1+ 2";

constexpr DrumLines Floor{"x...x...x...x...", "", "xoxoxoxoxoxoxoxo"};
constexpr DrumLines Roll{"x...x...x...x...", "....x.x.xxxxXXXX", "xoxoxoxo........"};
constexpr DrumLines Drive{"x...x...x...x...", "....X.......X...", "x.O.x.O.x.O.x.O."};
constexpr DrumLines Gallop{"x...x...x.x.x...", "....X.......X..o", "xoxoXoxoxoxoXoxo"};
constexpr DrumLines DriveFill{"x...x...x...x...", "....X.....x.XxXX", "x.O.x.O.x......."};
// The snare's single hit at character 8 falls on beat 2 counted from zero, where Drive hits at 4
// and 12, beats 1 and 3; that is what halves the felt tempo.
constexpr DrumLines HalfTime{"x.........x.....", "........X.......", "x...x...x...x..."};
// An empty hat line is allowed, while the written lines must agree on 16 characters.
constexpr DrumLines BuildRoll{"x...x...x...x...", "x.x.x.x.xxxxXXXX", ""};

}  // namespace

Song attackTheme() {
    Song song;
    song.beatsPerMinute = 140.0;
    song.pad = {Waveform::Saw, 12.0f, {0.15f, 0.6f, 0.7f, 0.5f}, 2000.0f};
    song.bass = {Waveform::Saw, 0.6f, {0.003f, 0.15f, 0.5f, 0.04f}, 300.0f, 3.0f, 0.09f, 2.0f};
    song.lead = {Waveform::Saw, 0.5f, {0.01f, 0.2f, 0.7f, 0.15f}, 6.0f, 8.0f, 0.2f, 3500.0f, 0.2f};
    song.pluck = {0.7f, 0.6f, 0.05f};
    song.drums = {175.0f, 50.0f, 0.3f, 190.0f, 0.2f, 2200.0f, 7500.0f};
    song.levels = {0.12f, 0.36f, 0.28f, 0.16f, 0.34f};
    song.reverbSends = {0.4f, 0.0f, 0.25f, 0.3f, 0.08f};
    song.roomSize = 0.45f;
    song.sections = {
        {"Cm Cm Ab Bb", "", EighthBass, "", Floor, Roll, 0.6f, 0.5f, 1},
        {RiffChords, RiffMelody, EighthBass, "", Drive, DriveFill, 0.8f, 0.8f, 1},
        {SoarChords, SoarMelody, EighthBass, EighthArp, Gallop, DriveFill, 1.0f, 1.0f, 1},
        {RiffChords, RiffMelody, EighthBass, SixteenthArp, Drive, DriveFill, 0.9f, 1.0f, 1},
        {BreakChords, BreakMelody, BrokenBass, EighthArp, HalfTime, BuildRoll, 1.0f, 0.7f, 1},
        {RiffChords, RiffMelody, EighthBass, SixteenthArp, Gallop, DriveFill, 1.0f, 1.1f, 1},
        {SoarChords, SoarMelody, EighthBass, SixteenthArp, Gallop, DriveFill, 1.0f, 1.2f, 1},
        {RiffChords, RiffMelody, EighthBass, SixteenthArp, Drive, DriveFill, 1.0f, 1.1f, 1},
        {"Cm Ab G G", "C5:4 | Eb5:4 | D5:4 | B4:4", EighthBass, EighthArp, Floor, Roll, 0.8f, 0.8f, 1},
    };
    return song;
}

}  // namespace cv::content
