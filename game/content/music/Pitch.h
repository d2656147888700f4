#pragma once
#include <string_view>

namespace cv::content {

/// Equal-tempered pitch, A4 (MIDI 69) = 440 Hz.
double midiToHz(double midiNote);

/// "C4" is 60, "F#3" 54, "Bb5" 82. Throws std::invalid_argument on anything else.
int parseNoteName(std::string_view name);

/// Pitch class (0 = C .. 11 = B) of a letter with optional '#' or 'b', e.g. "Eb". Throws on bad text.
int parsePitchClass(std::string_view name);

}  // namespace cv::content
