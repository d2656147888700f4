#pragma once
#include <cstdint>

#include "CommandLine.h"
#include "EventPump.h"
#include "core/Engine.h"
#include "platform/PreferenceStore.h"

namespace app {

/// Owns the engine and the platform services for one run and drives the frame loop: real-time
/// pacing in a window, fixed simulated frames when headless.
class Application {
public:
    explicit Application(Options options);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// Runs until quit or the frame limit; returns the process exit code.
    int Run();

private:
    bool Start();
    void RunFrame(float seconds);
    void PrintReport() const;

    Options options_;
    cv::PreferenceStore prefs_;
    cv::Engine engine_;
    EventPump events_;
    uint64_t frames_ = 0;
    double simulatedSeconds_ = 0.0;
};

}  // namespace app
