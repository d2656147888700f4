#include "InputPlayer.h"

namespace app {

bool InputPlayer::Play(double runSeconds) {
    while (!quit_ && next_ < script_.commands.size() && script_.commands[next_].time <= runSeconds + 1e-9)
        quit_ = !runner_.Run(script_.commands[next_++]);
    return !quit_;
}

}  // namespace app
