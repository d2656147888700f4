#pragma once

namespace cv::content {

/// A resonant 12 dB/octave filter (trapezoidal state-variable form): stays stable while its cutoff moves.
class StateVariableFilter {
public:
    enum class Mode { LowPass, BandPass, HighPass };

    /// resonance is Q: 0.707 is flat, higher values ring at the cutoff.
    StateVariableFilter(Mode mode, double cutoffHz, double resonance);
    void setCutoff(double cutoffHz);
    float process(float input);

private:
    Mode _mode;
    double _k;
    double _a1 = 0.0, _a2 = 0.0, _a3 = 0.0;
    double _ic1 = 0.0, _ic2 = 0.0;
};

}  // namespace cv::content
