#pragma once

namespace cv::content {

/// A 6 dB/octave filter: gentle tone shaping and DC removal.
class OnePole {
public:
    enum class Mode { LowPass, HighPass };

    OnePole(Mode mode, double cutoffHz);
    void setCutoff(double cutoffHz);
    float process(float input) {
        _low += _coef * (input - _low);
        return _mode == Mode::LowPass ? _low : input - _low;
    }

private:
    Mode _mode;
    float _coef = 0.0f;
    float _low = 0.0f;
};

}  // namespace cv::content
