/*
 * Forwards timing reads and writes to the current engine's state, or to a static fallback while no
 * engine is current.
 */
#include "Time.h"

#include "Engine.h"

namespace cv {
namespace {
TimeState& State() {
    static TimeState fallback;
    Engine* e = Engine::Current();
    return e ? e->GetTime() : fallback;
}
}  // namespace

// Code shared by frame and physics updates can scale by this in both.
float Time::DeltaTime() { return State().inFixedStep ? State().fixedDeltaTime : State().deltaTime; }
float Time::UnscaledDeltaTime() { return State().unscaledDeltaTime; }
float Time::FixedDeltaTime() { return State().fixedDeltaTime; }
void Time::SetFixedDeltaTime(float seconds) {
    // Zero, negative and NaN lengths are ignored, keeping the previous step.
    if (seconds > 0.0f) State().fixedDeltaTime = seconds;
}
float Time::TimeScale() { return State().timeScale; }
// A negative scale is stored as 0, so -0.5 freezes.
void Time::SetTimeScale(float scale) { State().timeScale = scale < 0.0f ? 0.0f : scale; }
bool Time::HeldStill() { return State().heldStill; }
void Time::SetHeldStill(bool held) { State().heldStill = held; }
double Time::GameTime() { return State().gameTime; }
double Time::RealTime() { return State().realTime; }
uint64_t Time::FrameCount() { return State().frameCount; }
bool Time::InFixedStep() { return State().inFixedStep; }

}  // namespace cv
