#pragma once
#include <cmath>
#include <cstddef>
#include <vector>

namespace cv::content {

/// Mono audio in floating point, nominally within [-1, 1].
using Signal = std::vector<float>;

/// Every clip of the game is rendered at this rate (Hz).
inline constexpr int SampleRate = 44100;

/// Number of whole samples that cover the given seconds (rounded to nearest).
inline std::size_t samplesFor(double seconds) {
    return seconds <= 0.0 ? 0 : static_cast<std::size_t>(std::lround(seconds * SampleRate));
}

inline constexpr double Pi = 3.14159265358979323846;

}  // namespace cv::content
