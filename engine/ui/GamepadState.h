#pragma once
#include <array>
#include <cstdint>

#include "core/Math.h"

namespace cv {

enum class GamepadAxis : uint8_t { LeftX, LeftY, RightX, RightY, TriggerLeft, TriggerRight };

/// The first gamepad's axes, -1..1 with y growing downwards as SDL reports them (triggers 0..1).
/// The application sets them from its controller events; controls read them.
class GamepadState {
public:
    static void SetAxis(GamepadAxis axis, float value);
    static float Axis(GamepadAxis axis);
    /// The left stick with y turned upwards, zero inside the stick's rest wobble.
    static Vec2 LeftStick();
    /// Centres every axis (controller removed, tests).
    static void Clear();

    /// Sticks rarely rest at exactly zero; this much is wobble, not intent.
    static constexpr float RestZone = 0.2f;

private:
    static std::array<float, 6>& Axes();
};

}  // namespace cv
