#pragma once
#include "core/Behaviour.h"
#include "core/Ref.h"

namespace cv {
class Image;
class Slider;
}  // namespace cv

namespace UiHelpers {

/// Fills the image on this object as far as a slider's value: the fill amount is the value itself,
/// so the slider's range is 0..1.
class Slide final : public cv::Behaviour {
public:
    /// The slider the fill follows (designer).
    cv::Ref<cv::Slider> slider;

    /// First frame: finds the image on this object.
    void Start() override;
    /// Every frame: the image's fill amount := the slider's value.
    void Update() override;

private:
    cv::Ref<cv::Image> Filler;
};

}  // namespace UiHelpers
