/*
 * Computes the position afresh from game time since the first frame, so no error builds up; 10 s
 * into a 40 s period, x is 3 units above its start.
 */
#include "CameraSway.h"

#include <cmath>
#include <numbers>

#include "core/SceneObject.h"
#include "core/Time.h"

namespace Menu {

void CameraSway::Start() {
    _centre = Owner().GetTransform().Position();
    _startTime = cv::Time::GameTime();
}

void CameraSway::Update() {
    const double phase = 2.0 * std::numbers::pi * (cv::Time::GameTime() - _startTime) / period;
    Owner().GetTransform().SetPosition({_centre.x + amplitude * static_cast<float>(std::sin(phase)), _centre.y});
}

}  // namespace Menu
