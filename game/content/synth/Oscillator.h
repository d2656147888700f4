#pragma once

namespace cv::content {

enum class Waveform { Sine, Square, Saw, Triangle };

/// A phase-accumulating oscillator; saw and pulse edges are band-limited so high notes do not alias.
class Oscillator {
public:
    /// pulseWidth is the high fraction of a Square cycle (0.5 gives a square wave).
    explicit Oscillator(Waveform waveform, float pulseWidth = 0.5f, double startPhase = 0.0);

    /// Next sample at the given frequency (Hz), in [-1, 1].
    float next(double frequencyHz);

private:
    Waveform _waveform;
    float _pulseWidth;
    double _phase;  // 0..1
};

/// sin(2 pi x) for any x, from a table: cheap enough for thousands of voices.
float fastSine(double cycles);

}  // namespace cv::content
