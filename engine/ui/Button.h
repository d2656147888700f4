#pragma once
#include "core/Event.h"
#include "ui/Selectable.h"

namespace cv {

/// A pressable control: a click (down and up on it) while interactable tells OnClick's listeners.
class Button : public Selectable {
public:
    /// Listeners bound by scene code.
    Event<>& OnClick() { return onClick_; }
    /// Clicks as a pointer would (keyboard shortcuts, tests); ignored while not interactable.
    void Press();

    void OnPointerClick(const PointerEvent& e) override;

private:
    Event<> onClick_;
};

}  // namespace cv
