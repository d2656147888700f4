/*
 * Sums sounds into one buffer, lengthening it with silence first.
 */
#include "content/synth/Mixer.h"

namespace cv::content {

void Mixer::add(const Signal& sound, std::size_t offset, float gain) {
    extendTo(offset + sound.size());
    // Taken after extendTo, because a resize can move the buffer.
    float* out = _mix.data() + offset;
    for (std::size_t i = 0; i < sound.size(); ++i) out[i] += sound[i] * gain;
}

void Mixer::extendTo(std::size_t lengthSamples) {
    if (_mix.size() < lengthSamples) _mix.resize(lengthSamples, 0.0f);
}

}  // namespace cv::content
