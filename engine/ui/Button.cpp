/*
 * Pointer clicks and direct calls meet in Press, which checks interactability before invoking
 * onClick_.
 */
#include "ui/Button.h"

namespace cv {

void Button::Press() {
    if (IsInteractable()) onClick_.Invoke();
}

void Button::OnPointerClick(const PointerEvent&) { Press(); }

}  // namespace cv
