#pragma once
#include "core/Behaviour.h"
#include "core/Ref.h"

namespace cv {
class SceneObject;
class Toggle;
}  // namespace cv

namespace UiHelpers {

/// Shows a picture of the off state over a switch: `Slider` is active exactly while the toggle on
/// this object is off.
class Togglescript final : public cv::Behaviour {
public:
    /// Shown while the toggle is off (designer).
    cv::Ref<cv::SceneObject> Slider;

    /// First frame: finds the toggle on this object.
    void Start() override;
    /// Every frame: shows `Slider` exactly while the toggle is off.
    void Update() override;

private:
    cv::Ref<cv::Toggle> toggle;
};

}  // namespace UiHelpers
