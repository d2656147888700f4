#pragma once
#include "core/Behaviour.h"
#include "core/Ref.h"

namespace System {

/// Sets the application's target frame rate and display synchronisation when its scene starts.
/// The values it sets are global to the application and outlast the scene; the main loop reads
/// them through TargetFrameRate() and VSyncCount().
class FPSController final : public cv::Behaviour {
public:
    static constexpr int MinFPS = 1;
    static constexpr int MaxFPS = 1000;

    /// The scene's controller; set at creation, empty once it is destroyed.
    static inline cv::Ref<FPSController> Instance;

    /// Synchronise frames with the display; applied on the first frame.
    bool isVSyncActive = false;

    /// Frames per second the application aims at (60 until a controller applies another value).
    static int TargetFrameRate() { return targetFrameRate; }
    /// 1: wait for every vertical blank; 0: no display synchronisation.
    static int VSyncCount() { return vSyncCount; }

    void Awake() override { Instance = this; }
    /// Takes the player's choice from the store when there is one (a stored rate outside
    /// MinFPS..MaxFPS is ignored), then applies isVSyncActive and FPS() to the application.
    void Start() override;
    /// Applies isVSyncActive and FPS() to the application now.
    void Apply();

    /// Display synchronisation on every vertical blank, at once.
    void EnableVSync() { vSyncCount = 1; }
    /// Display synchronisation off, at once.
    void DisableVSync() { vSyncCount = 0; }

    /// Target frames per second that the first frame applies.
    int FPS() const { return _fps; }
    /// Only stores the value (Apply makes it the target); throws std::invalid_argument outside
    /// MinFPS..MaxFPS and keeps the old one.
    void SetFPS(int fps);

private:
    int _fps = 60;

    static inline int targetFrameRate = 60;
    static inline int vSyncCount = 0;
};

}  // namespace System
