#pragma once

namespace cv::content {

/// A resonant 12 dB/octave filter (trapezoidal state-variable form): stays stable while its cutoff moves.
class StateVariableFilter {
public:
    enum class Mode { LowPass, BandPass, HighPass };

    /// resonance is Q: 0.707 is flat, higher values ring at the cutoff.
    StateVariableFilter(Mode mode, double cutoffHz, double resonance);
    void setCutoff(double cutoffHz);
    float process(float input) {
        const double v3 = input - _ic2;
        const double v1 = _a1 * _ic1 + _a2 * v3;
        const double v2 = _ic2 + _a2 * _ic1 + _a3 * v3;
        _ic1 = 2.0 * v1 - _ic1;
        _ic2 = 2.0 * v2 - _ic2;
        switch (_mode) {
            case Mode::LowPass: return static_cast<float>(v2);
            case Mode::BandPass: return static_cast<float>(v1);
            case Mode::HighPass: break;
        }
        return static_cast<float>(input - _k * v1 - v2);
    }

private:
    Mode _mode;
    double _k;
    double _a1 = 0.0, _a2 = 0.0, _a3 = 0.0;
    double _ic1 = 0.0, _ic2 = 0.0;
};

}  // namespace cv::content
