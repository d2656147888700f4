#pragma once
#include <cstddef>
#include <vector>

namespace cv::content {

/// A fixed-length ring buffer of past samples.
class DelayLine {
public:
    explicit DelayLine(std::size_t lengthSamples);

    /// The sample written lengthSamples writes ago.
    float oldest() const { return _buffer[_position]; }
    /// A sample delaySamples back (1..length), between samples by linear interpolation.
    float readFractional(double delaySamples) const;
    void write(float value);

private:
    std::vector<float> _buffer;
    std::size_t _position = 0;
};

}  // namespace cv::content
