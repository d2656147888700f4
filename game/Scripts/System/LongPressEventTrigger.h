#pragma once
#include "core/Behaviour.h"
#include "core/Event.h"
#include "ui/PointerHandler.h"

namespace System {

/// Makes a control act for as long as it is held: on a clock of its own it fires onLongPress once
/// every tact seconds of game time while a pointer, or a key bound to it, holds the control down.
/// The ticks do not follow the press, so a tap between two ticks fires nothing.
class LongPressEventTrigger final : public cv::Behaviour, public cv::IPointerHandler {
public:
    /// Seconds of game time between two ticks: the lower, the more often.
    float tact = 0.062f;
    /// What each tick fires while the control is held; bound by scene code.
    cv::Event<> onLongPress;

    /// Starts the ticks; the first one runs at once.
    void OnEnable() override;
    /// Stops the ticks and lets go: a hidden control hears no pointer going up.
    void OnDisable() override;

    void OnPointerDown(const cv::PointerEvent&) override { _isPointerDown = true; }
    void OnPointerUp(const cv::PointerEvent&) override { _isPointerDown = false; }
    void OnPointerExit(const cv::PointerEvent&) override { _isPointerDown = false; }
    /// Held by a key (System::KeyHold), apart from the pointer: a finger let go leaves a key holding.
    void HoldByKey(bool held) { _isKeyDown = held; }

private:
    cv::Routine Repeat();

    bool _isPointerDown = false;
    bool _isKeyDown = false;
    cv::RoutineId _repeat;
};

}  // namespace System
