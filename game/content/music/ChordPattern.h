#pragma once
#include <string_view>
#include <vector>

#include "content/music/Chord.h"

namespace cv::content {

/// A rhythm over the tones of whatever chord is playing, e.g. a bass line "0:1 0:.5 2:.5 0+:1 2:1"
/// or an arpeggio "0:.5 1 2 1+ 2 1". Index 0 is the starting tone (the bass note for a bass line, the
/// root otherwise) and the others climb through the chord from it; indexes past the chord's size wrap
/// an octave up; each '+' or '-' shifts an octave; "r" rests.
class ChordPattern {
public:
    struct Step {
        double beat = 0.0;
        double beats = 1.0;
        int index = 0;
        int octaveShift = 0;
    };

    /// Throws std::invalid_argument on bad notation.
    static ChordPattern parse(std::string_view text);

    const std::vector<Step>& steps() const { return _steps; }
    double lengthBeats() const { return _lengthBeats; }
    bool empty() const { return _steps.empty(); }

    /// MIDI note of a step over a chord; the starting tone lies in [lowestMidi, lowestMidi + 12).
    static int pitchOf(const Step& step, const Chord& chord, bool fromBass, int lowestMidi);

private:
    std::vector<Step> _steps;
    double _lengthBeats = 0.0;
};

}  // namespace cv::content
