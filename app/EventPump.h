#pragma once

namespace cv {
class Engine;
class PointerRouter;
class Window;
}  // namespace cv

namespace app {

/// Turns the platform's events into the engine's: quit; pause/resume when the window is minimised,
/// hidden or loses focus (or the app goes to the background on a phone); mouse and touch fingers to the user
/// interface; keys and the gamepad's stick to the input state; F11 to fullscreen.
class EventPump {
public:
    EventPump(cv::PointerRouter& pointers, cv::Window& window) : pointers_(pointers), window_(window) {}

    /// Handles every pending event; false once the player asked to quit.
    bool Poll(cv::Engine& engine);

private:
    void SetPaused(cv::Engine& engine, bool paused);

    cv::PointerRouter& pointers_;
    cv::Window& window_;
    bool paused_ = false;
};

}  // namespace app
