/*
 * Draws all random values from one generator with a fixed default seed, so a run repeats its
 * sequence unless Seed changes it. Perlin noise does not use that generator.
 */
#include "Random.h"

#include <random>

#define STB_PERLIN_IMPLEMENTATION
#include <stb_perlin.h>

namespace cv {
namespace {
std::mt19937& Engine() {
    static std::mt19937 engine(12345u);
    return engine;
}
}  // namespace

void Random::Seed(uint32_t seed) { Engine().seed(seed); }

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // The distribution includes both ends, hence max - 1: Range(0, 3) yields 0, 1 or 2.
    std::uniform_int_distribution<int> d(min, max - 1);
    return d(Engine());
}

float Random::Value() {
    // Dividing by the largest draw includes 1.0 itself.
    return static_cast<float>(static_cast<double>(Engine()()) / static_cast<double>(std::mt19937::max()));
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

Vec2 Random::InsideUnitCircle() {
    // Redrawing points that fall in the square's corners keeps the density even.
    for (;;) {
        const Vec2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.SqrLength() <= 1.0f) return p;
    }
}

float Noise::Perlin(float x, float y) {
    const float v = stb_perlin_noise3(x, y, 0.0f, 0, 0, 0);
    return Clamp01(v * 0.5f + 0.5f);
}

}  // namespace cv
