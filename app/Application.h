#pragma once
#include <chrono>
#include <cstdint>
#include <memory>

#include "CanvasLayer.h"
#include "CommandLine.h"
#include "EventPump.h"
#include "InputCommandRunner.h"
#include "InputPlayer.h"
#include "InputRecorder.h"
#include "RecordedPrefs.h"
#include "ShotFolder.h"
#include "autoplay/Autoplayer.h"
#include "core/Engine.h"
#include "physics/PhysicsWorld.h"
#include "platform/PreferenceStore.h"
#include "render/RenderSystem.h"
#include "render/Window.h"
#include "ui/PointerRouter.h"

namespace app {

/// Owns the engine and the platform services for one run and drives the frame loop: real-time
/// pacing in a window, fixed simulated frames when headless.
class Application {
public:
    /// Registers the game's scenes; opens nothing yet.
    Application(Options options, InputScript script);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// The scenes a run can start in (check the options' scene here before Run).
    const cv::SceneLibrary& Scenes() { return engine_.Scenes(); }

    /// Runs until quit or the frame limit; returns the process exit code (1 when the platform or the
    /// scene could not start, or a screenshot or the recording could not be written).
    int Run();

private:
    bool Start();
    bool OpenWindow();
    /// Opens the --record file, writes how the run starts and watches every command from now on.
    bool StartRecording();
    void RunFrame(float seconds);
    void Finish();
    void PrintReport() const;
    void DumpUi();
    /// Adds the scene to the run's sequence when one was loaded since the last call; true when one was.
    bool NoteSceneLoads();
    /// A script's screenshot, by bare name into the shots folder.
    void TakeScriptShot(const std::string& name);
    /// Writes the frame drawn last; a picture that could not be written makes the run's exit code 1.
    void WriteScreenshot(const std::filesystem::path& file);
    bool KeepRunning() const;
    /// Waits out the rest of a windowed frame at the scene's target frame rate, and for at least
    /// `atLeastSeconds` from the frame's start.
    void Pace(std::chrono::steady_clock::time_point frameStart, float atLeastSeconds);
    void DumpMapOnce();

    Options options_;
    std::unique_ptr<RecordedPrefs> recordedPrefs_;  // a replay's own copy of the recorded saves
    ShotFolder shots_;
    cv::PreferenceStore prefs_;
    cv::Engine engine_;
    cv::PhysicsWorld physics_{engine_};
    std::unique_ptr<cv::Window> window_;
    std::unique_ptr<cv::RenderSystem> render_;
    CanvasLayer canvases_;
    cv::PointerRouter pointers_;
    std::unique_ptr<EventPump> events_;
    InputScript script_;
    std::unique_ptr<InputCommandRunner> runner_;
    std::unique_ptr<InputPlayer> input_;
    std::unique_ptr<InputRecorder> recorder_;  // with --record
    std::unique_ptr<autoplay::Autoplayer> autoplayer_;  // with --autoplay
    uint32_t seed_ = 0;                        // the random source's seed, given or chosen
    bool drawEveryFrame_ = false;              // in a window, or replaying a windowed run
    bool mapDumped_ = false;
    bool writeFailed_ = false;                 // a screenshot could not be written
    uint64_t frames_ = 0;
    std::vector<std::string> scenes_;
    uint64_t sceneLoadsNoted_ = 0;
    double simulatedSeconds_ = 0.0;
};

}  // namespace app
