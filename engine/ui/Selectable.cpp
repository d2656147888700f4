/*
 * Tracks by pointer id which pointers went down on a control and which of those are over it now,
 * and derives the pressed look from that. Sliding off ends the press but not the hold, so sliding
 * back presses again.
 */
#include "ui/Selectable.h"

#include <algorithm>

#include "core/SceneObject.h"
#include "ui/CanvasGroup.h"

namespace cv {

void Selectable::SetInteractable(bool on) {
    interactable_ = on;
    // A pointer forgotten here must go down anew to press the control, even once it is switched
    // back on.
    if (!on) {
        pressedBy_.clear();
        held_.clear();
    }
}

bool Selectable::IsInteractable() const {
    return interactable_ && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(Owner());
}

Color Selectable::StateTint() const {
    if (!IsInteractable()) return disabledTint_;
    return IsPressed() ? pressedTint_ : Color::White();
}

void Selectable::OnPointerDown(const PointerEvent& e) {
    held_.push_back(e.pointerId);
    pressedBy_.push_back(e.pointerId);
}

void Selectable::OnPointerUp(const PointerEvent& e) {
    std::erase(held_, e.pointerId);
    std::erase(pressedBy_, e.pointerId);
}

void Selectable::OnPointerEnter(const PointerEvent& e) {
    if (std::find(held_.begin(), held_.end(), e.pointerId) != held_.end() &&
        std::find(pressedBy_.begin(), pressedBy_.end(), e.pointerId) == pressedBy_.end())
        pressedBy_.push_back(e.pointerId);
}

void Selectable::OnPointerExit(const PointerEvent& e) { std::erase(pressedBy_, e.pointerId); }

}  // namespace cv
