#pragma once
#include <cstdint>
#include <random>

namespace cv {

/// One seeded stream of random draws. The game's shared source is one of these; a part whose draws
/// must not move the game's own (the return reminder, drawn whenever the player leaves) keeps its own.
class RandomStream {
public:
    explicit RandomStream(uint32_t seed) : engine_(seed) {}

    void Seed(uint32_t seed) { engine_.seed(seed); }
    /// Uniform in [min, max); min when the range is empty.
    int Range(int min, int max);
    /// Uniform in [0, 1].
    float Value();

private:
    std::mt19937 engine_;
};

}  // namespace cv
