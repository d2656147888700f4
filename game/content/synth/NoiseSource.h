#pragma once
#include <cstdint>

namespace cv::content {

/// Seeded white noise and random draws (xorshift32): the same seed always gives the same sound.
class NoiseSource {
public:
    explicit NoiseSource(std::uint32_t seed) : _state(seed == 0 ? 0x9E3779B9u : seed) {}

    /// Uniform in [-1, 1).
    float next() { return static_cast<float>(nextBits() >> 8) * (2.0f / 16777216.0f) - 1.0f; }

    /// Uniform in [low, high).
    float range(float low, float high) { return low + (high - low) * (next() * 0.5f + 0.5f); }

private:
    std::uint32_t nextBits() {
        _state ^= _state << 13;
        _state ^= _state >> 17;
        _state ^= _state << 5;
        return _state;
    }

    std::uint32_t _state;
};

}  // namespace cv::content
