#pragma once
#include "core/Behaviour.h"
#include "core/Math.h"

namespace Menu {

/// Swings its object slowly left and right around where it started, so the menu's parallax
/// background lives.
class CameraSway final : public cv::Behaviour {
public:
    /// World units either side of the start.
    float amplitude = 3.0f;
    /// Seconds of game time for one swing there and back.
    float period = 40.0f;

    void Start() override;
    /// Every frame: the position for the game time since the first frame.
    void Update() override;

private:
    cv::Vec2 _centre;
    double _startTime = 0.0;
};

}  // namespace Menu
