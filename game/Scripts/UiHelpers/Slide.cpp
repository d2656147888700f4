/*
 * Copies the slider's value each frame through the image reference cached in Start.
 */
#include "Slide.h"

#include "core/SceneObject.h"
#include "ui/Image.h"
#include "ui/Slider.h"

namespace UiHelpers {

void Slide::Start() { Filler = GetComponent<cv::Image>(); }

void Slide::Update() { Filler->SetFillAmount(slider->Value()); }

}  // namespace UiHelpers
