#pragma once
#include <string_view>
#include <vector>

#include "content/music/BassVoice.h"
#include "content/music/DrumGroove.h"
#include "content/music/DrumKit.h"
#include "content/music/LeadVoice.h"
#include "content/music/PadVoice.h"
#include "content/music/PluckVoice.h"

namespace cv::content {

/// A stretch of a piece with one arrangement, played `repeats` times.
/// Empty lines leave that part out of the section.
struct Section {
    /// One chord name per bar, or "Am:2" for a chord lasting 2 beats.
    std::string_view chords;
    /// The lead line over the whole section (note names, see Phrase).
    std::string_view melody;
    /// Bass rhythm over each chord's tones, repeated for the length of the chord (see ChordPattern).
    std::string_view bass;
    /// Plucked arpeggio over each chord's tones, repeated likewise.
    std::string_view arp;
    /// Drum bar repeated through the section, and a fill that replaces its last bar.
    DrumLines drums;
    DrumLines fill;
    float padLevel = 1.0f;
    float padBrightness = 1.0f;
    int repeats = 1;
};

/// Gains of the parts in the mix and how much of each goes to the reverb.
struct PartLevels {
    float pad = 0.2f;
    float bass = 0.35f;
    float lead = 0.3f;
    float arp = 0.25f;
    float drums = 0.4f;
};

struct Song {
    double beatsPerMinute = 100.0;
    int beatsPerBar = 4;
    PadVoice::Tone pad;
    BassVoice::Tone bass;
    LeadVoice::Tone lead;
    PluckVoice::Tone pluck;
    DrumKit::Tone drums;
    PartLevels levels;
    PartLevels reverbSends{0.5f, 0.05f, 0.35f, 0.4f, 0.1f};
    float roomSize = 0.6f;
    float roomDamping = 0.4f;
    std::vector<Section> sections;
};

}  // namespace cv::content
