#include "FPSController.h"

#include <stdexcept>
#include <string>

#include "DataBase/DB.h"

namespace System {

void FPSController::Start() {
    // The choice made in the settings outlasts scenes and launches, so it wins over the scene's values.
    if (const DataBase::DB* store = DataBase::DB::Access.Get()) {
        if (store->FrameRate() >= MinFPS && store->FrameRate() <= MaxFPS) _fps = store->FrameRate();
        isVSyncActive = store->IsVSyncOn();
    }
    Apply();
}

void FPSController::Apply() {
    vSyncCount = isVSyncActive ? 1 : 0;
    targetFrameRate = _fps;
}

void FPSController::SetFPS(int fps) {
    if (fps < MinFPS || fps > MaxFPS)
        throw std::invalid_argument("frame rate " + std::to_string(fps) + " is outside 1..1000");
    _fps = fps;
}

}  // namespace System
