/*
 * Glides by multiplying the frequency by a constant ratio per sample.
 */
#include "content/synth/PitchSweep.h"

#include <algorithm>
#include <cmath>

#include "content/synth/Signal.h"

namespace cv::content {

PitchSweep::PitchSweep(double fromHz, double toHz, double seconds)
    : _frequency(fromHz), _target(toHz), _stepsLeft(static_cast<long>(std::max<std::size_t>(1, samplesFor(seconds)))) {
    // From 100 to 400 Hz in two steps the ratio is 2, giving 100, 200, 400.
    _ratio = std::pow(toHz / fromHz, 1.0 / static_cast<double>(_stepsLeft));
}

double PitchSweep::next() {
    double current = _frequency;
    if (_stepsLeft > 0) {
        // The last step assigns the target itself, dropping accumulated rounding error.
        _frequency = --_stepsLeft == 0 ? _target : _frequency * _ratio;
    }
    return current;
}

}  // namespace cv::content
