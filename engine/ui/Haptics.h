#pragma once
#include <memory>

#include "ui/HapticsDevice.h"

namespace cv {

/// The application's one haptics device. Until one is installed (headless runs, tests) a
/// HapticsRecorder stands in, so what the game asked for can be read back.
class Haptics {
public:
    /// Replaces the device; nullptr restores a fresh recorder.
    static void Install(std::unique_ptr<HapticsDevice> device);
    static HapticsDevice& Device();

private:
    static std::unique_ptr<HapticsDevice>& Slot();
};

}  // namespace cv
