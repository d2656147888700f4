#pragma once
#include "core/Behaviour.h"
#include "core/Ref.h"

/// The improvements shop. Holds the speed bought so far, which the miner's flight adds to its speed.
class Improvements : public cv::Behaviour {
public:
    static inline cv::Ref<Improvements> Instance;

    /// World units per second that one speed improvement adds.
    float boostValue = 0.5f;

    void Awake() override;

    /// Total speed bought, world units per second; 0 at the start of every game.
    float CurrentSpeedBoost() const { return _currentSpeedBoost; }
    /// The effect of one bought speed improvement.
    void ApplySpeedBoost() { _currentSpeedBoost += boostValue; }

private:
    float _currentSpeedBoost = 0.0f;
};
