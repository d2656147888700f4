/*
 * Feeds a script's commands to the runner through cursors that only move forward, so frame and
 * time must not run backwards between calls.
 */
#include "InputPlayer.h"

namespace app {

bool InputPlayer::Play(uint64_t frame, double runSeconds) {
    const auto& framed = script_.frameCommands;
    while (!quit_ && nextFramed_ < framed.size() && framed[nextFramed_].frame <= frame)
        quit_ = !runner_.Run(framed[nextFramed_++]);
    // The small slack keeps a command due now from slipping a frame when summed frame times round
    // low.
    while (!quit_ && next_ < script_.commands.size() && script_.commands[next_].time <= runSeconds + 1e-9)
        quit_ = !runner_.Run(script_.commands[next_++]);
    return !quit_;
}

std::optional<float> InputPlayer::FrameSeconds(uint64_t frame) {
    // A recorded length holds until a later entry replaces it.
    const auto& times = script_.frameTimes;
    while (frameTime_ < times.size() && times[frameTime_].frame <= frame) seconds_ = times[frameTime_++].seconds;
    return seconds_;
}

bool InputPlayer::Finished(uint64_t framesRun) const {
    const bool played = next_ >= script_.commands.size() && nextFramed_ >= script_.frameCommands.size();
    return played && (!script_.endFrame || Ended(framesRun));
}

}  // namespace app
