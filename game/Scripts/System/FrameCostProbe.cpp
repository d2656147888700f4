/*
 * Measures the mean frame time once, stores it, and derives a default frame rate from it. Start
 * takes the short way with a stored measure; otherwise Update counts frames until it has one.
 * Either way Choose applies the result and the behaviour disables itself.
 */
#include "System/FrameCostProbe.h"

#include <cmath>

#include "DataBase/DB.h"
#include "System/FPSController.h"
#include "core/Time.h"
#include "platform/Prefs.h"

namespace System {

int FrameCostProbe::DefaultFrameRate(int frameMs) {
    return frameMs > SlowFrameMs ? SlowMachineFrameRate : DataBase::DB::DefaultFrameRate;
}

void FrameCostProbe::Start() {
    if (!cv::Prefs::HasKey(MeasureKey)) return;
    Choose(cv::Prefs::GetInt(MeasureKey, 0));
    SetEnabled(false);
}

void FrameCostProbe::Update() {
    ++_frames;
    if (_frames <= SettleFrames) return;
    // Real seconds: a paused or slowed game still draws at the machine's own pace.
    _timedSeconds += cv::Time::UnscaledDeltaTime();
    // Frames 1 to 10 are skipped and 11 to 40 are timed.
    if (_frames < SettleFrames + TimedFrames) return;
    // 0.75 s over 30 frames gives 25 ms, which still counts as fast enough.
    const int frameMs = static_cast<int>(std::lround(_timedSeconds * 1000.0f / TimedFrames));
    cv::Prefs::SetInt(MeasureKey, frameMs);
    Choose(frameMs);
    SetEnabled(false);
}

void FrameCostProbe::Choose(int frameMs) {
    DataBase::DB* store = DataBase::DB::Access.Get();
    // A rate the player chose is never overridden.
    if (!store || store->HasFrameRateChoice()) return;
    const int fps = DefaultFrameRate(frameMs);
    store->SetDefaultFrameRate(fps);
    if (FPSController* controller = FPSController::Instance.Get()) {
        controller->SetFPS(fps);
        controller->Apply();
    }
}

}  // namespace System
