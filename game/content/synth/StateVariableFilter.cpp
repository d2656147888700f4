#include "content/synth/StateVariableFilter.h"

#include <algorithm>
#include <cmath>

#include "content/synth/Signal.h"

namespace cv::content {

StateVariableFilter::StateVariableFilter(Mode mode, double cutoffHz, double resonance)
    : _mode(mode), _k(1.0 / std::max(0.1, resonance)) {
    setCutoff(cutoffHz);
}

void StateVariableFilter::setCutoff(double cutoffHz) {
    // Keep below Nyquist, where the warped gain would blow up.
    double limited = std::clamp(cutoffHz, 10.0, SampleRate * 0.45);
    double g = std::tan(Pi * limited / SampleRate);
    _a1 = 1.0 / (1.0 + g * (g + _k));
    _a2 = g * _a1;
    _a3 = g * _a2;
}

}  // namespace cv::content
