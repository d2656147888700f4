#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>

#include "InputCommandRunner.h"
#include "InputScript.h"

namespace app {

/// Plays an input script: each command, once its frame or time has come, goes to the runner; a
/// recording's frame times and end set the run's clock.
class InputPlayer {
public:
    InputPlayer(InputScript script, InputCommandRunner& runner) : script_(std::move(script)), runner_(runner) {}

    /// Runs the commands due before this frame (frame-numbered first, then those due by this run
    /// time); false once a quit command ran. Frames come in increasing order.
    bool Play(uint64_t frame, double runSeconds);
    /// How long the frame lasts by the script, in seconds; nullopt when the script does not say.
    std::optional<float> FrameSeconds(uint64_t frame);
    /// True once every command ran and, for a recording, its end is reached.
    bool Finished(uint64_t framesRun) const;
    /// True once a recording's end is reached.
    bool Ended(uint64_t framesRun) const { return script_.endFrame && framesRun >= *script_.endFrame; }

private:
    InputScript script_;
    InputCommandRunner& runner_;
    std::size_t next_ = 0;
    std::size_t nextFramed_ = 0;
    std::size_t frameTime_ = 0;  // the first frame time not yet in force
    std::optional<float> seconds_;
    bool quit_ = false;
};

}  // namespace app
