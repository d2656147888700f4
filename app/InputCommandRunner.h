#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "InputScript.h"

namespace cv {
class Engine;
class PointerRouter;
}  // namespace cv

namespace app {

/// Carries out one input command through the same paths as a player's hands: pointers on
/// user-interface elements and on the joystick, and keys; and what the platform reports (raw
/// pointers, gamepad axes, pause). Every source of input (a script, the built-in player, the
/// platform's events) acts through one runner, so what it does can be watched at one place.
class InputCommandRunner {
public:
    using ScreenshotFn = std::function<void(const std::string& path)>;
    using WatchFn = std::function<void(const InputCommand& c)>;

    InputCommandRunner(cv::Engine& engine, cv::PointerRouter& pointers, ScreenshotFn screenshot)
        : engine_(engine), pointers_(pointers), screenshot_(std::move(screenshot)) {}

    /// Runs the command now (its time is not looked at); false for a quit command.
    bool Run(const InputCommand& c);
    /// `watch` sees every command just before it runs (a recording of the run).
    void Watch(WatchFn watch) { watch_ = std::move(watch); }

private:
    void PullJoystick(float x, float y);
    /// Pausing ends every press and releases every key, so nothing stays held while away.
    void SetPaused(bool paused);
    bool PointerOnElement(const std::string& name, bool down);

    cv::Engine& engine_;
    cv::PointerRouter& pointers_;
    ScreenshotFn screenshot_;
    WatchFn watch_;
    bool joystickHeld_ = false;
    bool paused_ = false;
};

}  // namespace app
