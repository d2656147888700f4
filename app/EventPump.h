#pragma once

namespace cv {
class Engine;
}

namespace app {

/// Turns the platform's events into the engine's: quit, and pause/resume when the window is
/// minimised or loses focus (or the app goes to the background on a phone).
class EventPump {
public:
    /// Handles every pending event; false once the player asked to quit.
    bool Poll(cv::Engine& engine);

private:
    void SetPaused(cv::Engine& engine, bool paused);
    bool paused_ = false;
};

}  // namespace app
