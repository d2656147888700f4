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

float StateVariableFilter::process(float input) {
    double v3 = input - _ic2;
    double v1 = _a1 * _ic1 + _a2 * v3;
    double v2 = _ic2 + _a2 * _ic1 + _a3 * v3;
    _ic1 = 2.0 * v1 - _ic1;
    _ic2 = 2.0 * v2 - _ic2;
    switch (_mode) {
        case Mode::LowPass:
            return static_cast<float>(v2);
        case Mode::BandPass:
            return static_cast<float>(v1);
        case Mode::HighPass:
            break;
    }
    return static_cast<float>(input - _k * v1 - v2);
}

}  // namespace cv::content
