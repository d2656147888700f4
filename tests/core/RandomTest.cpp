/*
 * Checks the bounds of the random helpers by drawing many values, and their repeatability by
 * seeding twice. The generator is shared by the whole program, so a test that depends on its state
 * seeds it first.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/Random.h"

namespace cv {
namespace {

TEST(RandomTest, IntegerRangeExcludesMaxFloatRangeIncludesBoth) {
    Random::Seed(7);
    std::set<int> seen;
    // With 2000 draws from four values, missing one of them is practically impossible.
    for (int i = 0; i < 2000; ++i) seen.insert(Random::Range(0, 4));
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3}));
    // An empty range returns its lower bound.
    EXPECT_EQ(Random::Range(5, 5), 5);
    for (int i = 0; i < 2000; ++i) {
        const float f = Random::Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
        ASSERT_LE(Random::InsideUnitCircle().SqrLength(), 1.0f);
    }
}

TEST(RandomTest, SameSeedSameSequence) {
    Random::Seed(99);
    const int a = Random::Range(0, 1000000);
    const float b = Random::Value();
    Random::Seed(99);
    // The calls must come in the same order as after the first seed, since each draw moves the
    // generator on.
    EXPECT_EQ(Random::Range(0, 1000000), a);
    EXPECT_EQ(Random::Value(), b);
}

TEST(RandomTest, PerlinStaysRoughlyInUnitRangeAndVaries) {
    // Starts with the bounds the wrong way round, so the first samples replace them.
    float lo = 1, hi = 0;
    for (int i = 0; i < 500; ++i) {
        const float v = Noise::Perlin(i * 0.173f, i * 0.071f + 3.0f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    EXPECT_GE(lo, 0.0f);
    EXPECT_LE(hi, 1.0f);
    EXPECT_GT(hi - lo, 0.3f);
}

}  // namespace
}  // namespace cv
