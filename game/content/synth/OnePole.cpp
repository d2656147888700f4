/*
 * Converts a cutoff in Hz into the filter's per-sample smoothing factor.
 */
#include "content/synth/OnePole.h"

#include <cmath>

#include "content/synth/Signal.h"

namespace cv::content {

OnePole::OnePole(Mode mode, double cutoffHz) : _mode(mode) {
    setCutoff(cutoffHz);
}

void OnePole::setCutoff(double cutoffHz) {
    // 1000 Hz gives about 0.133.
    _coef = static_cast<float>(1.0 - std::exp(-2.0 * Pi * cutoffHz / SampleRate));
}

}  // namespace cv::content
