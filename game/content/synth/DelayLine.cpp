/*
 * Implements the ring's write and its interpolated read, where _position marks the oldest slot.
 */
#include "content/synth/DelayLine.h"

#include <algorithm>
#include <cmath>

namespace cv::content {

DelayLine::DelayLine(std::size_t lengthSamples) : _buffer(std::max<std::size_t>(1, lengthSamples), 0.0f) {}

float DelayLine::readFractional(double delaySamples) const {
    double clamped = std::clamp(delaySamples, 1.0, static_cast<double>(_buffer.size()));
    auto whole = static_cast<std::size_t>(clamped);
    float fraction = static_cast<float>(clamped - static_cast<double>(whole));
    // Adding size before subtracting keeps the unsigned index from wrapping below zero. A delay of
    // 2.25 mixes 0.75 of the sample two writes back with 0.25 of the one before it.
    std::size_t size = _buffer.size();
    std::size_t newer = (_position + size - whole) % size;
    std::size_t older = (newer + size - 1) % size;
    return _buffer[newer] + (_buffer[older] - _buffer[newer]) * fraction;
}

void DelayLine::write(float value) {
    _buffer[_position] = value;
    _position = _position + 1 == _buffer.size() ? 0 : _position + 1;
}

}  // namespace cv::content
