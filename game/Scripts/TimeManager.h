#pragma once
#include "core/Behaviour.h"

/// Slow motion while the space key is held; afterwards the game speed climbs back to normal in real
/// time. The climb lifts any lower speed, a freeze included, so a scene keeps this object inactive
/// while something is meant to hold the game frozen.
class TimeManager final : public cv::Behaviour {
public:
    /// Time scale while the space key is held.
    float slowdownFactor = 0.25f;
    /// Real seconds the time scale takes to climb from 0 to 1.
    float slowdownLength = 2.0f;

    /// Every frame: held, the slow speed and a physics step to match; released, the climb (the
    /// physics step is left as it is).
    void Update() override;
};
