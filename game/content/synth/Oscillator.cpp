/*
 * Looks sines up in a shared table, interpolating between neighbouring entries.
 */
#include "content/synth/Oscillator.h"

#include <array>

namespace cv::content {
namespace {

constexpr int TableSize = 4096;

// Built on the first call, once even if several threads arrive together. The extra last entry
// gives index 4095 a right-hand neighbour.
const std::array<float, TableSize + 1>& sineTable() {
    static const std::array<float, TableSize + 1> table = [] {
        std::array<float, TableSize + 1> t{};
        for (int i = 0; i <= TableSize; ++i) {
            t[i] = static_cast<float>(std::sin(2.0 * Pi * i / TableSize));
        }
        return t;
    }();
    return table;
}

}  // namespace

float fastSine(double cycles) {
    // A truncating cast is far cheaper than floor() on baseline x86-64.
    double phase = cycles - static_cast<double>(static_cast<long long>(cycles));
    // The cast truncates toward zero, so -1.25 cycles leaves -0.25, which becomes 0.75.
    if (phase < 0.0) phase += 1.0;
    double position = phase * TableSize;
    int index = static_cast<int>(position);
    float fraction = static_cast<float>(position - index);
    const auto& table = sineTable();
    return table[index] + (table[index + 1] - table[index]) * fraction;
}

}  // namespace cv::content
