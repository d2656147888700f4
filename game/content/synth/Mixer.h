#pragma once
#include <cstddef>
#include <utility>

#include "content/synth/Signal.h"

namespace cv::content {

/// Sums sounds placed at sample offsets into one signal that grows to fit them.
class Mixer {
public:
    explicit Mixer(std::size_t reserveSamples = 0) { _mix.reserve(reserveSamples); }

    /// Adds sound * gain starting at offset (samples).
    void add(const Signal& sound, std::size_t offset, float gain = 1.0f);
    /// Adds sound * gain starting at the given time (seconds).
    void addAt(const Signal& sound, double seconds, float gain = 1.0f) { add(sound, samplesFor(seconds), gain); }
    /// Makes the mix at least this long (trailing silence).
    void extendTo(std::size_t lengthSamples);

    const Signal& mix() const { return _mix; }
    Signal take() { return std::move(_mix); }

private:
    Signal _mix;
};

}  // namespace cv::content
