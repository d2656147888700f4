/*
 * Draws the game's shared random values from one lazily built stream, so the same seed and order
 * of calls repeat them.
 */
#include "Random.h"

#include "RandomStream.h"

#define STB_PERLIN_IMPLEMENTATION
#include <stb_perlin.h>

namespace cv {
namespace {
/// The shared stream and the seed it was last given.
struct Source {
    uint32_t seed = 12345u;
    RandomStream stream{12345u};
};
Source& Shared() {
    static Source source;
    return source;
}
}  // namespace

void Random::Seed(uint32_t seed) {
    Shared().seed = seed;
    Shared().stream.Seed(seed);
}

uint32_t Random::SeedInUse() { return Shared().seed; }

int Random::Range(int min, int max) { return Shared().stream.Range(min, max); }

float Random::Value() { return Shared().stream.Value(); }

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

// Draws points from the enclosing square until one lands in the circle, so the number of draws
// used varies.
Vec2 Random::InsideUnitCircle() {
    for (;;) {
        const Vec2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.SqrLength() <= 1.0f) return p;
    }
}

float Noise::Perlin(float x, float y) {
    const float v = stb_perlin_noise3(x, y, 0.0f, 0, 0, 0);
    // Shifts noise around zero to the middle: -0.5 becomes 0.25, and overshoots are clamped.
    return Clamp01(v * 0.5f + 0.5f);
}

}  // namespace cv
