/*
 * Keeps one process-wide set of axis values; writes are clamped to -1..1 and reads return the last
 * value stored.
 */
#include "ui/GamepadState.h"

#include <algorithm>

namespace cv {

std::array<float, 6>& GamepadState::Axes() {
    static std::array<float, 6> axes{};
    return axes;
}

void GamepadState::SetAxis(GamepadAxis axis, float value) {
    Axes()[static_cast<std::size_t>(axis)] = std::clamp(value, -1.0f, 1.0f);
}

float GamepadState::Axis(GamepadAxis axis) { return Axes()[static_cast<std::size_t>(axis)]; }

Vec2 GamepadState::LeftStick() {
    const Vec2 stick{Axis(GamepadAxis::LeftX), -Axis(GamepadAxis::LeftY)};
    // A stick at (0.1, 0.1) has length 0.14, below RestZone, so it reads as zero.
    return stick.Length() < RestZone ? Vec2{} : stick;
}

void GamepadState::Clear() { Axes().fill(0.0f); }

}  // namespace cv
