#pragma once
#include <cstdint>
#include <vector>

#include "core/Behaviour.h"
#include "core/Math.h"
#include "ui/PointerHandler.h"

namespace cv {

/// Base of the controls: an interactable switch and press feedback. While a pointer holds it, the
/// graphic on its object takes the pressed tint and the object the pressed scale; a control that is
/// not interactable (itself or through a canvas group) takes the disabled tint and ignores pointers.
class Selectable : public Behaviour, public IPointerHandler {
public:
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on);
    /// Own switch, enabled, and no canvas group above turning interaction off.
    bool IsInteractable() const;
    bool IsPressed() const { return !pressedBy_.empty(); }

    Color PressedTint() const { return pressedTint_; }
    void SetPressedTint(Color tint) { pressedTint_ = tint; }
    Color DisabledTint() const { return disabledTint_; }
    void SetDisabledTint(Color tint) { disabledTint_ = tint; }
    float PressedScale() const { return pressedScale_; }
    void SetPressedScale(float scale) { pressedScale_ = scale; }

    /// What the canvas applies this frame.
    Color StateTint() const;
    float StateScale() const { return IsPressed() ? pressedScale_ : 1.0f; }

    bool AcceptsPointer() const override { return IsInteractable(); }
    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    void OnPointerEnter(const PointerEvent& e) override;
    void OnPointerExit(const PointerEvent& e) override;
    void OnDisable() override { pressedBy_.clear(); held_.clear(); }

private:
    bool interactable_ = true;
    Color pressedTint_{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledTint_{0.78f, 0.78f, 0.78f, 0.5f};
    float pressedScale_ = 0.95f;
    std::vector<int64_t> held_;       // pointers that went down here and are still down
    std::vector<int64_t> pressedBy_;  // of those, the ones over the element now
};

}  // namespace cv
