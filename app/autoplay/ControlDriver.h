#pragma once
#include <set>
#include <string>

#include "InputCommandRunner.h"
#include "core/Math.h"

namespace app::autoplay {

/// Turns the built-in player's decisions into input commands for the runner, as a person's hands
/// would: a joystick pull held until it changes, controls pressed and released by name, taps. Only
/// changes become commands, so a steady hand gives no stream of repeats.
class ControlDriver {
public:
    explicit ControlDriver(InputCommandRunner& runner) : runner_(runner) {}

    /// The run time the next commands carry, seconds.
    void SetTime(double seconds) { time_ = seconds; }
    /// Pulls the stick (x, y in -1..1, up positive; rounded to tenths); (0, 0) lets it go.
    void Pull(cv::Vec2 pull);
    /// Holds the control down, or lets it up, unless it already is so.
    void Hold(const std::string& control, bool down);
    bool IsHeld(const std::string& control) const { return held_.count(control) > 0; }
    void Tap(const std::string& control);
    /// Lets go of the stick and of every held control.
    void LetGo();
    /// Forgets what is held without lifting it: the scene that held it is gone.
    void Forget();

private:
    void Send(InputCommand command);

    InputCommandRunner& runner_;
    double time_ = 0.0;
    cv::Vec2 pull_;
    std::set<std::string> held_;
};

}  // namespace app::autoplay
