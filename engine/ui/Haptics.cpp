/*
 * Owns the single device in a function-local static, created on first use.
 */
#include "ui/Haptics.h"

#include "ui/HapticsRecorder.h"

namespace cv {

std::unique_ptr<HapticsDevice>& Haptics::Slot() {
    static std::unique_ptr<HapticsDevice> device = std::make_unique<HapticsRecorder>();
    return device;
}

void Haptics::Install(std::unique_ptr<HapticsDevice> device) {
    // The previous device is destroyed here, so references from earlier Device() calls must not be
    // kept.
    Slot() = device ? std::move(device) : std::make_unique<HapticsRecorder>();
}

HapticsDevice& Haptics::Device() { return *Slot(); }

}  // namespace cv
