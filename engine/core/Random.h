#pragma once
#include <cstdint>

#include "Math.h"

namespace cv {

/// The one seedable random source of the game.
class Random {
public:
    static void Seed(uint32_t seed);
    /// The seed given last (a fixed one before any): what a part with its own stream starts from.
    static uint32_t SeedInUse();
    /// Uniform in [min, max); min when the range is empty.
    static int Range(int min, int max);
    /// Uniform in [min, max], both ends included.
    static float Range(float min, float max);
    /// Uniform in [0, 1].
    static float Value();
    /// A uniform point inside the unit circle.
    static Vec2 InsideUnitCircle();
};

/// Smooth 2D noise with values roughly in 0..1.
class Noise {
public:
    static float Perlin(float x, float y);
};

}  // namespace cv
