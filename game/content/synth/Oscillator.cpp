#include "content/synth/Oscillator.h"

#include <array>
#include <cmath>

#include "content/synth/Signal.h"

namespace cv::content {
namespace {

constexpr int TableSize = 4096;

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

// Polynomial band-limited step: smooths a unit jump at phase 0 over one sample either side.
double polyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

}  // namespace

float fastSine(double cycles) {
    double phase = cycles - std::floor(cycles);
    double position = phase * TableSize;
    int index = static_cast<int>(position);
    float fraction = static_cast<float>(position - index);
    const auto& table = sineTable();
    return table[index] + (table[index + 1] - table[index]) * fraction;
}

Oscillator::Oscillator(Waveform waveform, float pulseWidth, double startPhase)
    : _waveform(waveform), _pulseWidth(pulseWidth), _phase(startPhase - std::floor(startPhase)) {}

float Oscillator::next(double frequencyHz) {
    double dt = frequencyHz / SampleRate;
    double value = 0.0;
    switch (_waveform) {
        case Waveform::Sine:
            value = fastSine(_phase);
            break;
        case Waveform::Saw:
            value = 2.0 * _phase - 1.0 - polyBlep(_phase, dt);
            break;
        case Waveform::Square: {
            value = _phase < _pulseWidth ? 1.0 : -1.0;
            value += polyBlep(_phase, dt);
            double falling = _phase - _pulseWidth;
            value -= polyBlep(falling < 0.0 ? falling + 1.0 : falling, dt);
            // Keep a narrow pulse centred on zero so it does not add a DC offset.
            value -= 2.0 * _pulseWidth - 1.0;
            break;
        }
        case Waveform::Triangle:
            value = 4.0 * std::abs(_phase - 0.5) - 1.0;
            break;
    }
    _phase += dt;
    _phase -= std::floor(_phase);
    return static_cast<float>(value);
}

}  // namespace cv::content
