/*
 * Pull and Hold compare each request with the remembered stick and held controls and pass on a
 * command only when it differs, while Tap keeps no memory and sends a click on every call.
 * Commands leave through Send, which stamps the time last given to SetTime, so that has to be set
 * first.
 */
#include "ControlDriver.h"

#include <cmath>
#include <vector>

namespace app::autoplay {
namespace {
float Tenths(float v) { return std::round(v * 10.0f) / 10.0f; }
}  // namespace

void ControlDriver::Send(InputCommand command) {
    command.time = time_;
    runner_.Run(command);
}

void ControlDriver::Pull(cv::Vec2 pull) {
    // Rounding comes before the comparison, so 0.52 after 0.48 is 0.5 both times and sends
    // nothing.
    const cv::Vec2 rounded{Tenths(pull.x), Tenths(pull.y)};
    if (rounded == pull_) return;
    pull_ = rounded;
    InputCommand c;
    c.kind = InputCommand::Kind::Joystick;
    c.x = rounded.x;
    c.y = rounded.y;
    Send(c);
}

void ControlDriver::Hold(const std::string& control, bool down) {
    if (IsHeld(control) == down) return;
    if (down)
        held_.insert(control);
    else
        held_.erase(control);
    InputCommand c;
    c.kind = down ? InputCommand::Kind::Press : InputCommand::Kind::Release;
    c.name = control;
    Send(c);
}

void ControlDriver::Tap(const std::string& control) {
    InputCommand c;
    c.kind = InputCommand::Kind::Click;
    c.name = control;
    Send(c);
}

void ControlDriver::LetGo() {
    Pull({});
    // Hold erases from held_, so the loop walks a copy; walking the set itself would leave its
    // iterator invalid.
    const std::vector<std::string> held(held_.begin(), held_.end());
    for (const std::string& control : held) Hold(control, false);
}

void ControlDriver::Forget() {
    held_.clear();
    pull_ = {};
}

}  // namespace app::autoplay
