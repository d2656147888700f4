#pragma once

namespace cv::content {

/// A frequency that glides exponentially (evenly in pitch) from one value to another, then holds.
class PitchSweep {
public:
    PitchSweep(double fromHz, double toHz, double seconds);
    /// Frequency for the next sample (Hz).
    double next();

private:
    double _frequency;
    double _target;
    double _ratio;
    long _stepsLeft;
};

}  // namespace cv::content
