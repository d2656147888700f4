#pragma once
#include <cstddef>
#include <vector>

#include "ui/HapticsDevice.h"

namespace cv {

/// Shakes nothing and keeps the latest requests, for runs without a gamepad and for tests. It holds
/// at most Kept of them, so a long headless run neither grows it nor allocates once it is full.
class HapticsRecorder final : public HapticsDevice {
public:
    struct Request {
        float low = 0.0f;
        float high = 0.0f;
        int milliseconds = 0;
    };
    /// Requests held; the oldest goes first when a new one comes.
    static constexpr std::size_t Kept = 64;

    HapticsRecorder() { requests_.reserve(Kept); }

    void Rumble(float low, float high, int milliseconds) override {
        if (requests_.size() == Kept) requests_.erase(requests_.begin());
        requests_.push_back({low, high, milliseconds});
    }
    /// The latest requests (at most Kept), oldest first.
    const std::vector<Request>& Requests() const { return requests_; }

private:
    std::vector<Request> requests_;
};

}  // namespace cv
