#pragma once

#include <algorithm>
#include <cmath>

#include "content/synth/Signal.h"

namespace cv::content {

enum class Waveform { Sine, Square, Saw, Triangle };

/// sin(2 pi x) for any x, from a table: cheap enough for thousands of voices.
float fastSine(double cycles);

/// A phase-accumulating oscillator; saw and pulse edges are band-limited so high notes do not alias.
class Oscillator {
public:
    /// pulseWidth is the high fraction of a Square cycle (0.5 gives a square wave).
    explicit Oscillator(Waveform waveform, float pulseWidth = 0.5f, double startPhase = 0.0)
        : _waveform(waveform),
          _pulseWidth(pulseWidth),
          _pulseScale(0.5 / std::max(pulseWidth, 1.0f - pulseWidth)),
          _phase(startPhase - std::floor(startPhase)) {}

    /// Next sample at the given frequency (Hz), in [-1, 1]. Defined here: it runs for every sample of
    /// every voice and must inline.
    [[gnu::always_inline]] float next(double frequencyHz) {
        const double dt = frequencyHz * (1.0 / SampleRate);
        double value = 0.0;
        switch (_waveform) {
            case Waveform::Sine: value = fastSine(_phase); break;
            case Waveform::Saw: value = 2.0 * _phase - 1.0 - polyBlep(_phase, dt); break;
            case Waveform::Square: {
                value = _phase < _pulseWidth ? 1.0 : -1.0;
                value += polyBlep(_phase, dt);
                double falling = _phase - _pulseWidth;
                value -= polyBlep(falling < 0.0 ? falling + 1.0 : falling, dt);
                // Centre a narrow pulse on zero (no DC offset) and keep it within [-1, 1].
                value = (value - (2.0 * _pulseWidth - 1.0)) * _pulseScale;
                break;
            }
            case Waveform::Triangle: value = 4.0 * std::abs(_phase - 0.5) - 1.0; break;
        }
        _phase += dt;
        if (_phase >= 1.0) _phase -= 1.0;
        return static_cast<float>(value);
    }

private:
    // Polynomial band-limited step: smooths a unit jump at phase 0 over one sample either side.
    static double polyBlep(double t, double dt) {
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

    Waveform _waveform;
    float _pulseWidth;
    double _pulseScale;
    double _phase;  // 0..1
};

}  // namespace cv::content
