/*
 * Converts written note names to numbers, and note numbers to frequencies. Both parsers share one
 * reader for the letter and accidentals, which reports how many characters it used so that they
 * can reject leftovers. They differ in range: a pitch class is wrapped into 0 to 11, while a note
 * name may cross into the neighbouring octave.
 */
#include "content/music/Pitch.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace cv::content {
namespace {

int letterClass(char letter) {
    switch (letter) {
        case 'C': return 0;
        case 'D': return 2;
        case 'E': return 4;
        case 'F': return 5;
        case 'G': return 7;
        case 'A': return 9;
        case 'B': return 11;
        default: return -1;
    }
}

// Letter plus accidentals; returns the number of characters used or 0.
std::size_t readPitchClass(std::string_view text, int& pitchClass) {
    if (text.empty() || letterClass(text[0]) < 0) return 0;
    pitchClass = letterClass(text[0]);
    std::size_t used = 1;
    // Accidentals stack, so F## gives 7, and the result may leave 0 to 11: Cb gives -1 and B#
    // gives 12.
    while (used < text.size() && (text[used] == '#' || text[used] == 'b')) {
        pitchClass += text[used] == '#' ? 1 : -1;
        ++used;
    }
    return used;
}

}  // namespace

double midiToHz(double midiNote) {
    return 440.0 * std::exp2((midiNote - 69.0) / 12.0);
}

int parsePitchClass(std::string_view name) {
    int pitchClass = 0;
    if (readPitchClass(name, pitchClass) != name.size()) {
        throw std::invalid_argument("bad pitch class: " + std::string(name));
    }
    return (pitchClass + 12) % 12;
}

int parseNoteName(std::string_view name) {
    int pitchClass = 0;
    std::size_t used = readPitchClass(name, pitchClass);
    if (used == 0 || used + 1 != name.size() || name[used] < '0' || name[used] > '9') {
        throw std::invalid_argument("bad note name: " + std::string(name));
    }
    // Nothing is wrapped here: Cb4 is 12 * 5 - 1 = 59, the same key as B3.
    return 12 * (name[used] - '0' + 1) + pitchClass;
}

}  // namespace cv::content
