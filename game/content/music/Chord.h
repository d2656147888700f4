#pragma once
#include <string_view>
#include <vector>

namespace cv::content {

/// A chord as pitch classes: the root, the tones above it and the note the bass plays.
struct Chord {
    int root = 0;                ///< pitch class 0..11
    std::vector<int> intervals;  ///< semitones above the root, ascending, starting with 0
    int bass = 0;                ///< pitch class of the bass note (the root unless written "C/E")

    /// Names like "Am", "F", "G7", "Cmaj7", "Dm7", "Esus4", "Bdim", "Gsus2", "C/E".
    /// Throws std::invalid_argument on an unknown name.
    static Chord parse(std::string_view name);
};

}  // namespace cv::content
