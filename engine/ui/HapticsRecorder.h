#pragma once
#include <vector>

#include "ui/HapticsDevice.h"

namespace cv {

/// Shakes nothing and keeps every request, for runs without a gamepad and for tests.
class HapticsRecorder final : public HapticsDevice {
public:
    struct Request {
        float low = 0.0f;
        float high = 0.0f;
        int milliseconds = 0;
    };

    void Rumble(float low, float high, int milliseconds) override { requests_.push_back({low, high, milliseconds}); }
    /// Every request so far, oldest first.
    const std::vector<Request>& Requests() const { return requests_; }

private:
    std::vector<Request> requests_;
};

}  // namespace cv
