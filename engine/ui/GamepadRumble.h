#pragma once
#include "ui/HapticsDevice.h"

namespace cv {

/// The first opened gamepad's motors through SDL; quietly nothing while no gamepad, or one without
/// motors, is connected.
class GamepadRumble final : public HapticsDevice {
public:
    void Rumble(float low, float high, int milliseconds) override;
};

}  // namespace cv
