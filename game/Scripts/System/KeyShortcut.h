#pragma once
#include <string>
#include <vector>

#include "core/Behaviour.h"
#include "core/Ref.h"

namespace cv {
class Button;
}

namespace System {

/// Presses a button when a key goes down: the first of its list that is shown, can be pressed and
/// lies where a pointer could reach it (nothing drawn over it), so one key can mean "close what is
/// open, else open the pause" and never presses a control under a panel, the loading screen or an ad.
/// The press takes the key, so no other shortcut acts on it in the same frame.
class KeyShortcut final : public cv::Behaviour {
public:
    /// The key's SDL name ("Escape", "Return"; any letter case) (designer).
    std::string key;
    /// Candidates in order of precedence (designer).
    std::vector<cv::Ref<cv::Button>> buttons;

    /// Every frame: on the frame the key goes down (a tap shorter than a frame too), presses the
    /// first candidate that takes it, unless a focused control of a panel takes the key.
    void Update() override;
};

}  // namespace System
