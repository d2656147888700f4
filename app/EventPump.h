#pragma once

namespace cv {
class Window;
}  // namespace cv

namespace app {

class InputCommandRunner;

/// Turns the platform's events into input commands for the runner: pause/resume when the window is
/// minimised, hidden or loses focus (or the app goes to the background on a phone); mouse and touch
/// fingers as raw pointers; keys; the gamepad's axes, and its buttons as the keys they stand for.
/// Quit and F11 (fullscreen) it handles itself.
class EventPump {
public:
    EventPump(InputCommandRunner& runner, cv::Window& window) : runner_(runner), window_(window) {}

    /// Handles every pending event; false once the player asked to quit.
    bool Poll();
    /// With live input off (a replay) only quitting is heard: the player's hands would change the
    /// recorded run.
    void SetLiveInput(bool live) { live_ = live; }

private:
    InputCommandRunner& runner_;
    cv::Window& window_;
    bool live_ = true;
};

}  // namespace app
