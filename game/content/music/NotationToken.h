#pragma once
#include <optional>
#include <string_view>
#include <vector>

namespace cv::content {

/// One word of the small text notation the tracks are written in: "E5:1.5", "Am:2", "2+:.5", "r".
struct NotationToken {
    std::string_view head;        ///< what sounds: a note, chord, chord-tone index or "r" for a rest
    std::optional<double> beats;  ///< its length when written after ':'

    /// Splits on white space and '|' (bar lines, for the reader only). Throws std::invalid_argument
    /// on a malformed length.
    static std::vector<NotationToken> split(std::string_view text);
};

}  // namespace cv::content
