/*
 * Turns a written chord name into pitch classes. The name is cut at the slash into chord and bass,
 * then the chord into a root with its accidentals and a suffix, which must equal a table entry in
 * full. For example, "G/F" gives root 7, intervals 0, 4, 7 and bass 5.
 */
#include "content/music/Chord.h"

#include <array>
#include <stdexcept>
#include <string>
#include <utility>

#include "content/music/Pitch.h"

namespace cv::content {
namespace {

struct Quality {
    std::string_view suffix;
    std::vector<int> intervals;
};

const std::array<Quality, 10>& qualities() {
    static const std::array<Quality, 10> table{{
        {"", {0, 4, 7}},
        {"m", {0, 3, 7}},
        {"7", {0, 4, 7, 10}},
        {"maj7", {0, 4, 7, 11}},
        {"m7", {0, 3, 7, 10}},
        {"sus2", {0, 2, 7}},
        {"sus4", {0, 5, 7}},
        {"dim", {0, 3, 6}},
        {"add9", {0, 4, 7, 14}},
        {"madd9", {0, 3, 7, 14}},
    }};
    return table;
}

}  // namespace

Chord Chord::parse(std::string_view name) {
    std::string_view body = name;
    std::string_view bassName;
    if (auto slash = name.find('/'); slash != std::string_view::npos) {
        body = name.substr(0, slash);
        bassName = name.substr(slash + 1);
    }
    // The first character is the note letter, so a 'b' counts as a flat only after it: "Bb" is B
    // flat major, with an empty suffix.
    std::size_t letters = 1;
    while (letters < body.size() && (body[letters] == '#' || body[letters] == 'b')) ++letters;
    // Has to come before the substr below, which would throw std::out_of_range on an empty body.
    if (body.empty()) throw std::invalid_argument("empty chord name");
    std::string_view suffix = body.substr(letters);
    for (const Quality& quality : qualities()) {
        if (quality.suffix == suffix) {
            Chord chord;
            chord.root = parsePitchClass(body.substr(0, letters));
            chord.intervals = quality.intervals;
            chord.bass = bassName.empty() ? chord.root : parsePitchClass(bassName);
            return chord;
        }
    }
    throw std::invalid_argument("unknown chord: " + std::string(name));
}

}  // namespace cv::content
