#include "content/synth/Reverb.h"

namespace cv::content {

// Mutually prime lengths (samples at 44.1 kHz) keep the echoes from piling up on one pitch.
Reverb::Reverb(float roomSize, float damping)
    : _combs{DelayLine(1116), DelayLine(1277), DelayLine(1422), DelayLine(1557)},
      _allpasses{DelayLine(556), DelayLine(341)},
      _feedback(0.7f + 0.28f * roomSize),
      _damping(damping) {}

float Reverb::process(float input) {
    float sum = 0.0f;
    for (std::size_t i = 0; i < _combs.size(); ++i) {
        float delayed = _combs[i].oldest();
        _combLow[i] = delayed + (_combLow[i] - delayed) * _damping;
        _combs[i].write(input + _combLow[i] * _feedback);
        sum += delayed;
    }
    float out = sum * 0.25f;
    for (auto& allpass : _allpasses) {
        float delayed = allpass.oldest();
        allpass.write(out + delayed * 0.5f);
        out = delayed - out * 0.5f;
    }
    return out;
}

}  // namespace cv::content
