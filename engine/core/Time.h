#pragma once
#include <cstdint>

namespace cv {

/// Frame timing of the running engine. Game time is scaled by the time scale; real time is not.
class Time {
public:
    /// Scaled seconds of this frame; the fixed step while a physics step runs.
    static float DeltaTime();
    static float UnscaledDeltaTime();
    /// Seconds of one physics step (0.02 by default).
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    /// 1 normal, 0 frozen: physics and game-time waits stop, real-time work goes on.
    static float TimeScale();
    static void SetTimeScale(float scale);
    /// While held (a full-screen ad over the game, as a phone pauses the app for one), game time
    /// stands still whatever the time scale; the scale stays as the game sets it, so the pause
    /// menu's and the shop's own freezes are neither lifted nor disturbed.
    static bool HeldStill();
    static void SetHeldStill(bool held);
    /// Game seconds since the engine started.
    static double GameTime();
    /// Real seconds since the engine started.
    static double RealTime();
    /// Frames begun since the engine started (the first frame is 1).
    static uint64_t FrameCount();
    static bool InFixedStep();
};

/// The engine's own copy of the timing values that Time reads.
struct TimeState {
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float fixedDeltaTime = 0.02f;
    float timeScale = 1.0f;
    bool heldStill = false;
    double gameTime = 0.0;
    double realTime = 0.0;
    uint64_t frameCount = 0;
    bool inFixedStep = false;
    float maximumDeltaTime = 1.0f / 3.0f;  // longer frames are cut to this, as after a stall
    int maximumStepsPerFrame = 8;
};

}  // namespace cv
