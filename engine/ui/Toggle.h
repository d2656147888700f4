#pragma once
#include "core/Event.h"
#include "core/Ref.h"
#include "ui/Graphic.h"
#include "ui/Selectable.h"

namespace cv {

/// An on/off control: a click flips it. The checkmark graphic, when set, shows only while on.
class Toggle : public Selectable {
public:
    bool IsOn() const { return isOn_; }
    /// Tells OnValueChanged's listeners when the value changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    Event<bool>& OnValueChanged() { return onValueChanged_; }
    void SetCheckmark(Graphic* checkmark);

    void OnPointerClick(const PointerEvent& e) override;
    void OnEnable() override { ShowCheckmark(); }

private:
    void ShowCheckmark();

    bool isOn_ = false;
    Ref<Graphic> checkmark_;
    Event<bool> onValueChanged_;
};

}  // namespace cv
