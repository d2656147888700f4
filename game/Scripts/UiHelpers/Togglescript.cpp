/*
 * Polls the toggle and mirrors its inverse onto the picture's active state.
 */
#include "Togglescript.h"

#include "core/SceneObject.h"
#include "ui/Toggle.h"

namespace UiHelpers {

void Togglescript::Start() { toggle = GetComponent<cv::Toggle>(); }

void Togglescript::Update() {
    const bool off = !toggle->IsOn();
    // Calls SetActive only when the state differs.
    if (Slider->ActiveSelf() != off) Slider->SetActive(off);
}

}  // namespace UiHelpers
