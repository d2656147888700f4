#pragma once
#include <cstdint>

#include "core/Math.h"

namespace cv {

/// One pointer's event: the mouse is pointer 0, a touch finger its SDL finger id.
struct PointerEvent {
    int64_t pointerId = 0;
    Vec2 position;       // screen pixels
    Vec2 pressPosition;  // where this pointer went down
};

/// Pointer hooks a component of a user-interface object can implement. They go to the topmost element
/// under the pointer (the nearest object, from the touched graphic upwards, with an enabled handler),
/// one pointer at a time; each call runs guarded, so a throwing handler spoils only itself.
class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;

    /// False while the element ignores pointers (not interactable); it still hides what lies below.
    /// Up and exit are delivered regardless, so a press always ends.
    virtual bool AcceptsPointer() const { return true; }
    /// A pointer went down on the element.
    virtual void OnPointerDown(const PointerEvent&) {}
    /// The pointer that went down on the element went up, wherever it is now.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// Down and up on the same element (after OnPointerUp).
    virtual void OnPointerClick(const PointerEvent&) {}
    /// A pointer came over the element.
    virtual void OnPointerEnter(const PointerEvent&) {}
    /// A pointer left the element (a lifted finger leaves too, after OnPointerUp).
    virtual void OnPointerExit(const PointerEvent&) {}
    /// The pointer that went down on the element moved, wherever it is now.
    virtual void OnPointerDrag(const PointerEvent&) {}
};

}  // namespace cv
