/*
 * Lowers loud samples using a smoothed level that rises at the attack rate and falls at the
 * release rate.
 */
#include "content/synth/Compressor.h"

#include <cmath>

#include "content/synth/Signal.h"

namespace cv::content {

// A ratio of 4 gives a slope of 0.75, so a level 12 dB over the threshold is cut by 9 dB.
Compressor::Compressor(float thresholdDbfs, float ratio, float attackSeconds, float releaseSeconds)
    : _threshold(std::pow(10.0f, thresholdDbfs / 20.0f)),
      _slope(1.0f - 1.0f / ratio),
      _attack(1.0f - std::exp(-1.0f / (attackSeconds * SampleRate))),
      _release(1.0f - std::exp(-1.0f / (releaseSeconds * SampleRate))) {}

float Compressor::process(float input) {
    float level = std::abs(input);
    _envelope += (level > _envelope ? _attack : _release) * (level - _envelope);
    if (_envelope <= _threshold) return input;
    // gain = (envelope / threshold)^(1/ratio - 1)
    return input * std::pow(_envelope / _threshold, -_slope);
}

}  // namespace cv::content
