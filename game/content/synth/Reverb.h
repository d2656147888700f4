#pragma once
#include <array>

#include "content/synth/DelayLine.h"

namespace cv::content {

/// A small room: four damped feedback combs in parallel, then two allpass diffusers.
/// It gives the music its space; the tail length follows roomSize (0..1).
class Reverb {
public:
    Reverb(float roomSize, float damping);
    /// The wet signal for one input sample.
    float process(float input);

private:
    std::array<DelayLine, 4> _combs;
    std::array<float, 4> _combLow{};
    std::array<DelayLine, 2> _allpasses;
    float _feedback;
    float _damping;
};

}  // namespace cv::content
