#pragma once
#include <string_view>
#include <vector>

namespace cv::content {

/// One note of a written line, timed in beats from the start of the line.
struct NoteEvent {
    double beat = 0.0;
    double beats = 1.0;  ///< length
    int midi = 60;
};

/// A melody written as note names with lengths in beats, e.g. "E5:1.5 D5:.5 C5:2 r:1 G4".
/// A token without a length keeps the previous length; "r" is a rest.
struct Phrase {
    std::vector<NoteEvent> notes;
    double lengthBeats = 0.0;

    /// Throws std::invalid_argument on bad notation.
    static Phrase parse(std::string_view text);
};

}  // namespace cv::content
