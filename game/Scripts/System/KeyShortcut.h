#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/Behaviour.h"
#include "core/Ref.h"

namespace cv {
class Button;
class UiRaycast;
}  // namespace cv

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
    /// Passes over a candidate whose press would change nothing for the next one to take the key (a
    /// refill for gold with no gold in the wallet); none: every candidate within reach counts.
    std::function<bool(const cv::Button&)> passOver;

    /// The button is shown, can be pressed and nothing is drawn over it: a key may press it.
    static bool Reachable(const cv::Button& button, const cv::UiRaycast& screen);

    /// Every frame: on the frame the key goes down (a tap shorter than a frame too), presses the
    /// first candidate that takes it, unless a focused control of a panel takes the key.
    void Update() override;
};

}  // namespace System
