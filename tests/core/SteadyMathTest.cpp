/*
 * Compares the project's own float trigonometry with the C library's and then pins its exact bits.
 * Accuracy is measured in steps between neighbouring floats, which suits tiny and large results
 * alike. The sweep of angles serves both the accuracy test and the final fold, so changing it also
 * changes the number that the fold must equal.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>

#include "core/SteadyMath.h"

namespace {

using Fn = float (*)(float);

/// How many floats lie between a and b.
int64_t UlpsApart(float a, float b) {
    // Float bits grow with magnitude, so negative values count backwards as integers. Subtracting
    // them from INT32_MIN turns them round: -0.0 becomes 0, the same as +0.0, and the negative
    // float nearest zero becomes -1. The results are 64-bit because the distance between two
    // floats of opposite sign can exceed 32 bits.
    const auto ordered = [](float f) {
        const int32_t bits = std::bit_cast<int32_t>(f);
        return bits < 0 ? int64_t{INT32_MIN} - bits : int64_t{bits};
    };
    const int64_t d = ordered(a) - ordered(b);
    return d < 0 ? -d : d;
}

/// The angles the game turns through, and a few far outside them.
template <class Check>
void ForEachAngle(Check check) {
    // Steps of 0.0005 from -100 to 100 radians, nearly 16 full turns each way, so the reduction to
    // one turn is exercised as well.
    for (int i = -200000; i <= 200000; ++i) check(static_cast<float>(i) * 0.0005f);
    for (float big : {1e3f, 12345.678f, -98765.4f, 1e6f}) check(big);
    for (float tiny : {1e-30f, -1e-20f, 1e-8f, std::numeric_limits<float>::denorm_min()}) check(tiny);
}

struct OneArgumentCase {
    const char* name;
    Fn ours;
    double (*reference)(double);
};

TEST(SteadyMathTest, EveryFunctionLiesWithinAnUlpOfTheTrueValue) {
    // The C library's double functions, rounded to float, stand in for the true value.
    const OneArgumentCase cases[] = {
        {"Sin", cv::math::Sin, [](double x) { return std::sin(x); }},
        {"Cos", cv::math::Cos, [](double x) { return std::cos(x); }},
        {"Tan", cv::math::Tan, [](double x) { return std::tan(x); }},
    };
    for (const OneArgumentCase& c : cases) {
        int64_t worst = 0;
        float worstAt = 0.0f;
        ForEachAngle([&](float x) {
            const int64_t apart = UlpsApart(c.ours(x), static_cast<float>(c.reference(x)));
            // The strict comparison keeps the first angle at which the worst distance appeared,
            // for the failure message.
            if (apart > worst) worst = apart, worstAt = x;
        });
        EXPECT_LE(worst, 1) << c.name << " at " << worstAt;
    }
    int64_t worst = 0;
    // Acos is swept over its whole domain from -1 to 1. The same value times 50 serves as y for
    // Atan2, against x from -7.4 to 7.4 including 0, which covers all four quadrants and both
    // axes.
    for (int i = -1000; i <= 1000; ++i) {
        const float value = static_cast<float>(i) / 1000.0f;
        worst = std::max(worst, UlpsApart(cv::math::Acos(value), static_cast<float>(std::acos(double{value}))));
        for (int j = -20; j <= 20; ++j) {
            const float x = static_cast<float>(j) * 0.37f;
            worst = std::max(worst, UlpsApart(cv::math::Atan2(value * 50.0f, x),
                                              static_cast<float>(std::atan2(double{value * 50.0f}, double{x}))));
        }
    }
    EXPECT_LE(worst, 1);
}

TEST(SteadyMathTest, EdgesFollowTheCLibrary) {
    const float inf = std::numeric_limits<float>::infinity();
    const float values[] = {0.0f, -0.0f, 1.0f, -1.0f, inf, -inf};
    for (float y : values)
        for (float x : values) {
            const float ours = cv::math::Atan2(y, x);
            const float theirs = std::atan2(y, x);
            EXPECT_LE(UlpsApart(ours, theirs), 1) << "atan2(" << y << ", " << x << ")";
            // UlpsApart sees no distance between 0.0 and -0.0, so the sign needs its own check:
            // atan2(-0.0, 1) is -0.0, and atan2(-0.0, -1) is -pi where atan2(0.0, -1) is +pi.
            EXPECT_EQ(std::signbit(ours), std::signbit(theirs)) << "atan2(" << y << ", " << x << ")";
        }
    EXPECT_TRUE(std::isnan(cv::math::Atan2(std::nanf(""), 1.0f)));
    EXPECT_TRUE(std::isnan(cv::math::Sin(inf)));
    EXPECT_TRUE(std::isnan(cv::math::Cos(-inf)));
    // Just past the end of the domain the answer is NaN; the input is not clamped back to 1.
    EXPECT_TRUE(std::isnan(cv::math::Acos(1.0001f)));
    EXPECT_TRUE(std::signbit(cv::math::Sin(-0.0f)));
    EXPECT_EQ(cv::math::Acos(1.0f), 0.0f);
    EXPECT_EQ(cv::math::Cos(0.0f), 1.0f);
}

/// The same bits on every processor: these were taken on x86-64 and hold on arm64 too. A change of
/// any last bit here changes the game a seed plays.
TEST(SteadyMathTest, KnownAnglesGiveTheSameBitsEverywhere) {
    struct Known {
        const char* name;
        float got;
        uint32_t bits;
    };
    const Known known[] = {
        {"Sin(0.5)", cv::math::Sin(0.5f), 0x3ef57744u},
        {"Cos(2.5)", cv::math::Cos(2.5f), 0xbf4d17bfu},
        {"Tan(1.2)", cv::math::Tan(1.2f), 0x40249e23u},
        {"Atan2(3, -4)", cv::math::Atan2(3.0f, -4.0f), 0x401fe0bbu},
        {"Acos(0.3)", cv::math::Acos(0.3f), 0x3fa20fafu},
    };
    for (const Known& k : known) EXPECT_EQ(std::bit_cast<uint32_t>(k.got), k.bits) << k.name;

    // Every result of a long sweep, folded into one number.
    uint64_t fold = 1469598103934665603ull;
    // Each step is reversible, an exclusive or followed by multiplication by an odd number modulo
    // 2 to the 64th, so a single changed result always changes the final value. The order counts
    // too: Sin, Cos and Atan2 must be mixed in this sequence for each angle.
    const auto mix = [&](float f) { fold = (fold ^ std::bit_cast<uint32_t>(f)) * 1099511628211ull; };
    ForEachAngle([&](float x) {
        mix(cv::math::Sin(x));
        mix(cv::math::Cos(x));
        mix(cv::math::Atan2(x, 0.75f));
    });
    EXPECT_EQ(fold, 0x1cd5ddeeb6797711ull);
}

}  // namespace
