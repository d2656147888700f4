/*
 * Merges the keys and the stick into one fresh press and one held state per frame, presses the
 * button on the first and passes the hold to the trigger.
 */
#include "System/KeyHold.h"

#include "System/KeyShortcut.h"
#include "System/LongPressEventTrigger.h"
#include "ui/Button.h"
#include "ui/FocusNavigator.h"
#include "ui/GamepadState.h"
#include "ui/KeyboardState.h"
#include "ui/UiRaycast.h"

namespace System {

// The product folds both directions into one test: side -1 with x at -0.9 gives 0.9.
bool KeyHold::StickPushed() const {
    return stickSide != 0.0f && cv::GamepadState::LeftStick().x * stickSide > cv::GamepadState::RestZone;
}

void KeyHold::Update() {
    cv::Button* control = button.Get();
    LongPressEventTrigger* trigger = repeat.Get();
    if (!control || !trigger) return;
    bool wentDown = false;
    bool held = false;
    for (const std::string& key : keys) {
        held = held || cv::KeyboardState::IsDown(key);
        // A key the focus navigator handles cannot start a press here, yet it still sustains one.
        wentDown = wentDown || (cv::KeyboardState::WentDown(key) && !cv::FocusNavigator::Handles(key));
    }
    const bool pushed = StickPushed();
    wentDown = wentDown || (pushed && !_wasStickPushed);
    held = held || pushed;
    _wasStickPushed = pushed;

    const bool reachable = KeyShortcut::Reachable(*control, cv::UiRaycast());
    if (wentDown && reachable) {
        for (const std::string& key : keys) cv::KeyboardState::Take(key);
        _isHolding = true;
        control->Press();
    }
    // This can only clear the hold; once released or covered, the control needs a new press.
    _isHolding = _isHolding && held && reachable;
    trigger->HoldByKey(_isHolding);
}

void KeyHold::OnDisable() {
    _isHolding = false;
    if (LongPressEventTrigger* trigger = repeat.Get()) trigger->HoldByKey(false);
}

}  // namespace System
