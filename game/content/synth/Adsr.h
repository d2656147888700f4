#pragma once

namespace cv::content {

/// Times in seconds, sustain as a level in 0..1.
struct AdsrShape {
    float attack = 0.005f;
    float decay = 0.1f;
    float sustain = 0.7f;
    float release = 0.2f;
};

/// An attack-decay-sustain-release envelope for one note held for a fixed gate time.
/// The attack is linear (no click), decay and release are exponential-like and the release reaches
/// exactly zero after its time, so a note never ends on a step.
class Adsr {
public:
    Adsr(const AdsrShape& shape, double gateSeconds);

    /// Level of the next sample, 0..1.
    float next();
    bool finished() const { return _stage == Stage::Done; }
    /// Gate plus release: how long the note sounds.
    double lengthSeconds() const { return _gateSeconds + _shape.release; }

private:
    enum class Stage { Attack, Decay, Release, Done };
    void startRelease();

    AdsrShape _shape;
    double _gateSeconds;
    long _samplesToRelease;
    Stage _stage = Stage::Attack;
    float _level = 0.0f;
    float _attackStep;
    float _decayCoef;
    float _releaseCoef = 0.0f;
};

}  // namespace cv::content
