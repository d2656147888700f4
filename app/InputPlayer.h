#pragma once
#include <cstddef>

#include "InputCommandRunner.h"
#include "InputScript.h"

namespace app {

/// Plays an input script: each command, once its time has come, goes to the runner.
class InputPlayer {
public:
    InputPlayer(InputScript script, InputCommandRunner& runner) : script_(std::move(script)), runner_(runner) {}

    /// Runs the commands due by this run time; false once a quit command ran.
    bool Play(double runSeconds);
    bool Finished() const { return next_ >= script_.commands.size(); }

private:
    InputScript script_;
    InputCommandRunner& runner_;
    std::size_t next_ = 0;
    bool quit_ = false;
};

}  // namespace app
