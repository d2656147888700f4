/*
 * Runs one endless routine per enabled spell that polls two hold flags every tact seconds, so
 * pointer and key share one clock.
 */
#include "System/LongPressEventTrigger.h"

namespace System {

void LongPressEventTrigger::OnEnable() { _repeat = StartRoutine(Repeat()); }

void LongPressEventTrigger::OnDisable() {
    StopRoutine(_repeat);
    _isPointerDown = false;
    _isKeyDown = false;
}

cv::Routine LongPressEventTrigger::Repeat() {
    while (true) {
        if (_isPointerDown || _isKeyDown) onLongPress.Invoke();
        co_await cv::WaitSeconds{tact};
    }
}

}  // namespace System
