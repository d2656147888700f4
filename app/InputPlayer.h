#pragma once
#include <cstddef>
#include <functional>
#include <string>

#include "InputScript.h"

namespace cv {
class Engine;
class PointerRouter;
}  // namespace cv

namespace app {

/// Plays an input script through the same paths as a player's hands: pointers on user-interface
/// elements and on the joystick, and keys.
class InputPlayer {
public:
    using ScreenshotFn = std::function<void(const std::string& path)>;

    InputPlayer(InputScript script, cv::Engine& engine, cv::PointerRouter& pointers, ScreenshotFn screenshot)
        : script_(std::move(script)), engine_(engine), pointers_(pointers), screenshot_(std::move(screenshot)) {}

    /// Runs the commands due by this run time; false once a quit command ran.
    bool Play(double runSeconds);
    bool Finished() const { return next_ >= script_.commands.size(); }

private:
    void Run(const InputCommand& c);
    void PullJoystick(float x, float y);
    bool PointerOnElement(const std::string& name, bool down);

    InputScript script_;
    cv::Engine& engine_;
    cv::PointerRouter& pointers_;
    ScreenshotFn screenshot_;
    std::size_t next_ = 0;
    bool quit_ = false;
    bool joystickHeld_ = false;
};

}  // namespace app
