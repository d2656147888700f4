#pragma once

namespace cv {

/// Something that can shake the player's hands: the gamepad's motors, or a stand-in.
class HapticsDevice {
public:
    virtual ~HapticsDevice() = default;
    /// Runs the low- and high-frequency motors at `low` and `high` (0..1) for `milliseconds`,
    /// replacing any rumble still running.
    virtual void Rumble(float low, float high, int milliseconds) = 0;
};

}  // namespace cv
