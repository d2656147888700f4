/*
 * Passes a behaviour's enabled switch and its routines on to the engine, which decides which hooks
 * to run.
 */
#include "Behaviour.h"

#include "Engine.h"
#include "Log.h"

namespace cv {

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Unless a build scope holds back the first Awake, the hooks this causes run before SetEnabled
    // returns.
    GetEngine().Refresh(*this);
}

bool Behaviour::IsActiveAndEnabled() const { return IsAlive() && enabled_ && Owner().ActiveInHierarchy(); }

RoutineId Behaviour::StartRoutine(Routine routine) {
    if (!IsAlive() || !Owner().ActiveInHierarchy()) {
        Log::Error("routine not started: '" + Name() + "' is inactive");
        return {};
    }
    return GetEngine().Routines().Start(*this, std::move(routine));
}

void Behaviour::StopRoutine(RoutineId id) {
    if (id) GetEngine().Routines().Stop(id);
}

void Behaviour::StopAllRoutines() { GetEngine().Routines().StopAllOf(*this); }

}  // namespace cv
