#pragma once
#include <string>
#include <vector>

#include "core/Behaviour.h"
#include "core/Ref.h"

namespace cv {
class Button;
}

namespace System {

class LongPressEventTrigger;

/// Lets keys, and a push of the gamepad's left stick, work a hold-to-repeat control as a finger
/// does: the press presses the button once (its own operation, sounds and counts), and for as long
/// as it is held the control's LongPressEventTrigger repeats on its own clock. Only a press that
/// began while a pointer could reach the control holds it, so a key still held from closing a
/// panel over it does not start it.
class KeyHold final : public cv::Behaviour {
public:
    /// SDL key names, any of which holds the control (designer).
    std::vector<std::string> keys;
    /// -1 or +1: the left stick pushed that way along x holds the control too; 0: the stick does not.
    float stickSide = 0.0f;
    cv::Ref<cv::Button> button;
    cv::Ref<LongPressEventTrigger> repeat;

    void Update() override;
    /// A hidden control lets go, as LongPressEventTrigger does of a finger.
    void OnDisable() override;

private:
    bool StickPushed() const;

    bool _isHolding = false;
    bool _wasStickPushed = false;
};

}  // namespace System
