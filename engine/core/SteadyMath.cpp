#include "SteadyMath.h"

#include <cmath>
#include <limits>

namespace cv::math {
namespace {

constexpr double HalfPi = 1.57079632679489661923;
constexpr double QuarterPi = 0.78539816339744830962;

// pi/2 in three parts, the first two with trailing zero bits, so that k times each is exact for
// the turn counts a float angle gives and the reduced angle keeps its precision.
constexpr double HalfPi1 = 1.57079632673412561417e+00;
constexpr double HalfPi2 = 6.07710050630396597660e-11;
constexpr double HalfPi3 = 2.02226624879595063154e-21;

/// sin and cos of r in [-pi/4, pi/4]: their series, in double, far past float precision.
double SinSeries(double r) {
    const double r2 = r * r;
    double sum = 1.0 / 355687428096000.0;  // 1/17!
    sum = sum * -r2 + 1.0 / 1307674368000.0;
    sum = sum * -r2 + 1.0 / 6227020800.0;
    sum = sum * -r2 + 1.0 / 39916800.0;
    sum = sum * -r2 + 1.0 / 362880.0;
    sum = sum * -r2 + 1.0 / 5040.0;
    sum = sum * -r2 + 1.0 / 120.0;
    sum = sum * -r2 + 1.0 / 6.0;
    sum = sum * -r2 + 1.0;
    return r * sum;
}

double CosSeries(double r) {
    const double r2 = r * r;
    double sum = 1.0 / 6402373705728000.0;  // 1/18!
    sum = sum * -r2 + 1.0 / 20922789888000.0;
    sum = sum * -r2 + 1.0 / 87178291200.0;
    sum = sum * -r2 + 1.0 / 479001600.0;
    sum = sum * -r2 + 1.0 / 3628800.0;
    sum = sum * -r2 + 1.0 / 40320.0;
    sum = sum * -r2 + 1.0 / 720.0;
    sum = sum * -r2 + 1.0 / 24.0;
    sum = sum * -r2 + 0.5;
    return sum * -r2 + 1.0;
}

/// The angle less a whole number of quarter turns, and that number modulo 4.
struct Reduced {
    double r;
    int quarter;
};

Reduced Reduce(double x) {
    const double k = std::nearbyint(x * (1.0 / HalfPi));
    const double r = ((x - k * HalfPi1) - k * HalfPi2) - k * HalfPi3;
    const int quarter = static_cast<int>(std::fmod(k, 4.0));
    return {r, quarter < 0 ? quarter + 4 : quarter};
}

double SinD(double x) {
    const Reduced a = Reduce(x);
    switch (a.quarter) {
        case 0: return SinSeries(a.r);
        case 1: return CosSeries(a.r);
        case 2: return -SinSeries(a.r);
        default: return -CosSeries(a.r);
    }
}

double CosD(double x) {
    const Reduced a = Reduce(x);
    switch (a.quarter) {
        case 0: return CosSeries(a.r);
        case 1: return -SinSeries(a.r);
        case 2: return -CosSeries(a.r);
        default: return SinSeries(a.r);
    }
}

/// atan of t in [0, 1]: two half-angle steps bring t under tan(pi/16), where the series is short.
double AtanUnit(double t) {
    t = t / (1.0 + std::sqrt(1.0 + t * t));
    t = t / (1.0 + std::sqrt(1.0 + t * t));
    const double t2 = t * t;
    double sum = 0.0;
    for (int n = 27; n >= 3; n -= 2) sum = (sum + 1.0 / n) * -t2;
    return 4.0 * (t + t * sum);
}

/// atan of t >= 0, infinity included.
double AtanPositive(double t) { return t > 1.0 ? HalfPi - AtanUnit(1.0 / t) : AtanUnit(t); }

double Atan2D(double y, double x) {
    if (std::isnan(y) || std::isnan(x)) return std::numeric_limits<double>::quiet_NaN();
    const double ay = std::fabs(y);
    const double ax = std::fabs(x);
    double angle;
    if (std::isinf(ay) && std::isinf(ax)) angle = QuarterPi;
    else if (ay == 0.0) angle = 0.0;
    else if (ax == 0.0 || std::isinf(ay)) angle = HalfPi;
    else angle = AtanPositive(ay / ax);
    if (std::signbit(x)) angle = 2.0 * HalfPi - angle;
    return std::signbit(y) ? -angle : angle;
}

}  // namespace

float Sin(float radians) {
    if (!std::isfinite(radians)) return std::numeric_limits<float>::quiet_NaN();
    if (radians == 0.0f) return radians;  // keeps the sign of zero
    return static_cast<float>(SinD(radians));
}

float Cos(float radians) {
    if (!std::isfinite(radians)) return std::numeric_limits<float>::quiet_NaN();
    return static_cast<float>(CosD(radians));
}

float Tan(float radians) {
    if (!std::isfinite(radians)) return std::numeric_limits<float>::quiet_NaN();
    if (radians == 0.0f) return radians;
    return static_cast<float>(SinD(radians) / CosD(radians));
}

float Atan2(float y, float x) { return static_cast<float>(Atan2D(y, x)); }

float Acos(float value) {
    if (!(value >= -1.0f && value <= 1.0f)) return std::numeric_limits<float>::quiet_NaN();
    const double v = value;
    return static_cast<float>(Atan2D(std::sqrt((1.0 - v) * (1.0 + v)), v));
}

}  // namespace cv::math
