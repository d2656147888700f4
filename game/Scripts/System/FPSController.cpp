#include "FPSController.h"

#include <stdexcept>
#include <string>

namespace System {

void FPSController::Start() {
    vSyncCount = isVSyncActive ? 1 : 0;
    targetFrameRate = _fps;
}

void FPSController::SetFPS(int fps) {
    if (fps < MinFPS || fps > MaxFPS)
        throw std::invalid_argument("frame rate " + std::to_string(fps) + " is outside 1..1000");
    _fps = fps;
}

}  // namespace System
