/*
 * Drives the global time scale from one key, every frame.
 */
#include "TimeManager.h"

#include <algorithm>

#include "core/Time.h"
#include "ui/KeyboardState.h"

namespace {
constexpr const char* SlowKey = "Space";
constexpr float BaseFixedStep = 0.02f;  // seconds of one physics step at normal speed
}  // namespace

void TimeManager::Update() {
    if (cv::KeyboardState::IsDown(SlowKey)) {
        cv::Time::SetTimeScale(slowdownFactor);
        cv::Time::SetFixedDeltaTime(cv::Time::TimeScale() * BaseFixedStep);
        return;
    }
    // Unscaled time keeps the climb going even from 0; from 0.25 with a length of 2, normal speed
    // is back after 1.5 real seconds.
    const float climbed = cv::Time::TimeScale() + (1.0f / slowdownLength) * cv::Time::UnscaledDeltaTime();
    cv::Time::SetTimeScale(std::clamp(climbed, 0.0f, 1.0f));
}
