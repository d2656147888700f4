#include "content/music/ChordPattern.h"

#include <stdexcept>
#include <string>

#include "content/music/NotationToken.h"

namespace cv::content {
namespace {

int placeAtOrAbove(int pitchClass, int lowestMidi) {
    int midi = lowestMidi + ((pitchClass - lowestMidi) % 12 + 12) % 12;
    return midi;
}

}  // namespace

ChordPattern ChordPattern::parse(std::string_view text) {
    ChordPattern pattern;
    double length = 1.0;
    for (const NotationToken& token : NotationToken::split(text)) {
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
                if (shift != '+' && shift != '-') throw std::invalid_argument("bad chord step: " + std::string(token.head));
                step.octaveShift += shift == '+' ? 1 : -1;
            }
            pattern._steps.push_back(step);
        }
        pattern._lengthBeats += length;
    }
    return pattern;
}

int ChordPattern::pitchOf(const Step& step, const Chord& chord, bool fromBass, int lowestMidi) {
    const int size = static_cast<int>(chord.intervals.size());
    const int wraps = step.index / size;
    const int tone = step.index % size;
    int midi = 0;
    if (fromBass && tone == 0) {
        midi = placeAtOrAbove(chord.bass, lowestMidi);
    } else {
        int base = fromBass ? placeAtOrAbove(chord.bass, lowestMidi) : lowestMidi;
        midi = placeAtOrAbove(chord.root + chord.intervals[tone], base);
        if (!fromBass && tone > 0) {
            // Keep the tones above the root so an arpeggio climbs.
            int root = placeAtOrAbove(chord.root, lowestMidi);
            while (midi <= root) midi += 12;
        }
    }
    return midi + 12 * (wraps + step.octaveShift);
}

}  // namespace cv::content
