/*
 * Parses a step pattern once and later turns its steps into notes over whatever chord is sounding.
 * Steps hold only an index and an octave shift, so one pattern serves chords of three, four or
 * more tones.
 */
#include "content/music/ChordPattern.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "content/music/NotationToken.h"

namespace cv::content {
namespace {

int placeAtOrAbove(int pitchClass, int lowestMidi) {
    // The remainder is taken twice because % keeps the sign of a negative left side. For C above
    // note 28: (0 - 28) % 12 is -4, plus 12 is 8, giving note 36.
    return lowestMidi + ((pitchClass - lowestMidi) % 12 + 12) % 12;
}

}  // namespace

ChordPattern ChordPattern::parse(std::string_view text) {
    ChordPattern pattern;
    double length = 1.0;
    for (const NotationToken& token : NotationToken::split(text)) {
        // A length carries over to later tokens, rests included, so in "0:.5 r 0" each takes half
        // a beat.
        length = token.beats.value_or(length);
        if (token.head != "r") {
            Step step{pattern._lengthBeats, length, 0, 0};
            std::size_t digits = 0;
            while (digits < token.head.size() && token.head[digits] >= '0' && token.head[digits] <= '9') {
                step.index = step.index * 10 + (token.head[digits] - '0');
                ++digits;
            }
            if (digits == 0) throw std::invalid_argument("bad chord step: " + std::string(token.head));
            for (char shift : token.head.substr(digits)) {
                if (shift != '+' && shift != '-')
                    throw std::invalid_argument("bad chord step: " + std::string(token.head));
                step.octaveShift += shift == '+' ? 1 : -1;
            }
            pattern._steps.push_back(step);
        }
        pattern._lengthBeats += length;
    }
    return pattern;
}

int ChordPattern::pitchOf(const Step& step, const Chord& chord, bool fromBass, int lowestMidi) {
    // The chord's pitch classes in rising order from the starting tone (the bass note or the root).
    const int first = fromBass ? chord.bass : chord.root;
    auto above = [first](int pitchClass) { return ((pitchClass - first) % 12 + 12) % 12; };
    // Starting with 0 keeps a bass note that is not in the chord. Folding into one octave also
    // moves a ninth down: Cadd9 climbs C, D, E, G.
    std::vector<int> offsets{0};
    for (int interval : chord.intervals) {
        int offset = above(chord.root + interval);
        if (std::find(offsets.begin(), offsets.end(), offset) == offsets.end()) offsets.push_back(offset);
    }
    std::sort(offsets.begin(), offsets.end());
    const int size = static_cast<int>(offsets.size());
    // For C/E from the bass with lowest note 28, the offsets are 0, 3, 8. Index 4 takes offset 3
    // and wraps once: 28 + 3 + 12 = 43, a G.
    return placeAtOrAbove(first, lowestMidi) + offsets[step.index % size] + 12 * (step.index / size + step.octaveShift);
}

}  // namespace cv::content
