/*
 * Keeps a value within a range and mirrors it in the anchors of the fill and the handle. Pointer
 * presses and drags become a fraction of the slider's on-screen width, then go through SetValue,
 * which constrains, places the parts and notifies listeners if the stored value changed.
 */
#include "ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "core/SceneObject.h"

namespace cv {

float Slider::Constrain(float value) const {
    // std::clamp needs its bounds in order, so a range given backwards is sorted: 10 to 0 clamps
    // to 0..10, and the value 4 normalises to (4 - 10) / (0 - 10) = 0.6.
    value = std::clamp(value, std::min(min_, max_), std::max(min_, max_));
    return wholeNumbers_ ? std::round(value) : value;
}

void Slider::SetValue(float value) {
    const float before = value_;
    SetValueWithoutNotify(value);
    if (value_ != before) onValueChanged_.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float value) {
    value_ = Constrain(value);
    Place();
}

void Slider::SetRange(float min, float max) {
    min_ = min;
    max_ = max;
    // Fits the current value to the new range; listeners hear of it only if that changes it.
    SetValue(value_);
}

void Slider::SetWholeNumbers(bool on) {
    wholeNumbers_ = on;
    SetValue(value_);
}

float Slider::NormalizedValue() const { return max_ == min_ ? 0.0f : Clamp01((value_ - min_) / (max_ - min_)); }

void Slider::SetFillRect(RectLayout* fill) {
    fill_ = fill;
    Place();
}

void Slider::SetHandleRect(RectLayout* handle) {
    handle_ = handle;
    Place();
}

void Slider::Place() {
    const float t = NormalizedValue();
    if (RectLayout* fill = fill_.Get()) fill->SetAnchorMax({t, fill->AnchorMax().y});
    if (RectLayout* handle = handle_.Get()) handle->SetAnchors({t, handle->AnchorMin().y}, {t, handle->AnchorMax().y});
}

void Slider::SetFromPointer(Vec2 screenPoint) {
    const RectLayout* layout = GetComponent<RectLayout>();
    if (!layout) return;
    const RectF rect = layout->ScreenRect();
    if (rect.w <= 0.0f) return;
    SetValue(Lerp(min_, max_, Clamp01((screenPoint.x - rect.x) / rect.w)));
}

void Slider::OnPointerDown(const PointerEvent& e) {
    Selectable::OnPointerDown(e);
    SetFromPointer(e.position);
}

void Slider::OnPointerDrag(const PointerEvent& e) {
    if (IsInteractable()) SetFromPointer(e.position);
}

}  // namespace cv
