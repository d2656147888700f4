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
/// user-interface elements and on the joystick, and keys. Every source of input (a script, the
/// built-in player) acts through one runner, so what it does can be watched at one place.
class InputCommandRunner {
public:
    using ScreenshotFn = std::function<void(const std::string& path)>;

    InputCommandRunner(cv::Engine& engine, cv::PointerRouter& pointers, ScreenshotFn screenshot)
        : engine_(engine), pointers_(pointers), screenshot_(std::move(screenshot)) {}

    /// Runs the command now (its time is not looked at); false for a quit command.
    bool Run(const InputCommand& c);

private:
    void PullJoystick(float x, float y);
    bool PointerOnElement(const std::string& name, bool down);

    cv::Engine& engine_;
    cv::PointerRouter& pointers_;
    ScreenshotFn screenshot_;
    bool joystickHeld_ = false;
};

}  // namespace app
