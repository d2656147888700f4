/*
 * Steps a note's envelope one sample at a time, with a countdown that starts the release when the
 * gate ends, whatever stage has been reached.
 */
#include "content/synth/Adsr.h"

#include <algorithm>
#include <cmath>

#include "content/synth/Signal.h"

namespace cv::content {
namespace {

// The release aims slightly below zero so it arrives at zero in finite time.
constexpr float ReleaseUndershoot = 0.05f;

}  // namespace

// Each stage lasts at least one sample, so zero times do not divide by zero. After its set time
// the decay is within 1 percent of its way to sustain. An empty gate releases at level zero, so
// the first call finishes in silence.
Adsr::Adsr(const AdsrShape& shape, double gateSeconds)
    : _shape(shape),
      _gateSeconds(gateSeconds),
      _samplesToRelease(static_cast<long>(samplesFor(gateSeconds))),
      _attackStep(1.0f / std::max(1.0f, shape.attack * SampleRate)),
      _decayCoef(static_cast<float>(std::exp(-5.0 / std::max(1.0f, shape.decay * SampleRate)))) {
    if (_samplesToRelease <= 0) startRelease();
}

// The factor depends on the current level, so a note released mid-attack still takes the full
// release time.
void Adsr::startRelease() {
    _stage = Stage::Release;
    double steps = std::max(1.0f, _shape.release * SampleRate);
    _releaseCoef = static_cast<float>(std::pow(ReleaseUndershoot / (_level + ReleaseUndershoot), 1.0 / steps));
}

float Adsr::next() {
    switch (_stage) {
        case Stage::Attack:
            _level += _attackStep;
            if (_level >= 1.0f) {
                _level = 1.0f;
                _stage = Stage::Decay;
            }
            break;
        case Stage::Decay: _level = _shape.sustain + (_level - _shape.sustain) * _decayCoef; break;
        case Stage::Done: return 0.0f;
        case Stage::Release:
            _level = -ReleaseUndershoot + (_level + ReleaseUndershoot) * _releaseCoef;
            if (_level <= 0.0f) {
                _level = 0.0f;
                _stage = Stage::Done;
            }
            return _level;
    }
    if (--_samplesToRelease <= 0) startRelease();
    return _level;
}

}  // namespace cv::content
