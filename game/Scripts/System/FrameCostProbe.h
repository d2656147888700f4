#pragma once
#include "core/Behaviour.h"

namespace System {

/// Picks the frame rate for a player who has chosen none: times the first frames of the first
/// launch, keeps the measure in the preference store, and asks for 30 frames a second on a machine
/// too slow to hold 60. A stored measure is used at once, without timing anything.
class FrameCostProbe final : public cv::Behaviour {
public:
    /// Preference: mean milliseconds of a frame over the timed frames.
    static constexpr const char* MeasureKey = "FrameCostMs";
    /// Frames left untimed while the first scene settles (loading, first pictures).
    static constexpr int SettleFrames = 10;
    /// Frames timed after those.
    static constexpr int TimedFrames = 30;
    /// A mean frame longer than this cannot hold 60 frames a second with room to spare.
    static constexpr int SlowFrameMs = 25;
    static constexpr int SlowMachineFrameRate = 30;

    /// The frame rate for a machine whose frames take `frameMs` on average.
    static int DefaultFrameRate(int frameMs);

    /// Uses the stored measure, if any.
    void Start() override;
    /// Times one more frame until the measure is complete.
    void Update() override;

private:
    /// When the player has no choice stored, makes DefaultFrameRate(frameMs) the store's rate and
    /// the frame-rate controller's, at once.
    void Choose(int frameMs);

    int _frames = 0;
    float _timedSeconds = 0.0f;
};

}  // namespace System
