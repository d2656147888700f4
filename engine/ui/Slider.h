#pragma once
#include "core/Event.h"
#include "core/Ref.h"
#include "ui/RectLayout.h"
#include "ui/Selectable.h"

namespace cv {

/// A horizontal value control: pressing or dragging along its rectangle sets the value from the
/// pointer's place (left end Min, right end Max). The fill's right anchor and the handle's anchors
/// follow the value.
class Slider : public Selectable {
public:
    float Value() const { return value_; }
    /// Clamped to Min..Max (rounded with whole numbers); tells OnValueChanged's listeners on a change.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float MinValue() const { return min_; }
    float MaxValue() const { return max_; }
    void SetRange(float min, float max);
    bool WholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool on);
    /// 0..1 across the range.
    float NormalizedValue() const;
    Event<float>& OnValueChanged() { return onValueChanged_; }

    void SetFillRect(RectLayout* fill);
    void SetHandleRect(RectLayout* handle);

    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerDrag(const PointerEvent& e) override;

private:
    float Constrain(float value) const;
    void SetFromPointer(Vec2 screenPoint);
    void Place();

    float min_ = 0.0f;
    float max_ = 1.0f;
    float value_ = 0.0f;
    bool wholeNumbers_ = false;
    Ref<RectLayout> fill_;
    Ref<RectLayout> handle_;
    Event<float> onValueChanged_;
};

}  // namespace cv
