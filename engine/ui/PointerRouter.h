#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "core/Ref.h"
#include "core/SceneObject.h"
#include "ui/PointerHandler.h"
#include "ui/UiTree.h"

namespace cv {

/// Turns raw pointer input (screen pixels, per pointer) into element events: down, up, click, enter,
/// exit and drag go to the topmost element under the pointer across the active canvases. Each pointer
/// is followed on its own, so a finger on the joystick and one on a button work at the same time.
/// The application feeds it from SDL's mouse and finger events.
class PointerRouter {
public:
    static constexpr int64_t MouseId = 0;

    void PointerDown(int64_t pointerId, Vec2 screenPixels);
    void PointerMove(int64_t pointerId, Vec2 screenPixels);
    void PointerUp(int64_t pointerId, Vec2 screenPixels);
    /// Ends every press (the window lost focus, the app went to the background).
    void CancelAll();

    /// The element a pointer at this place would reach: the nearest object, from the topmost
    /// raycast-target graphic upwards, with an enabled pointer handler; nullptr over nothing.
    SceneObject* ElementAt(Vec2 screenPixels);
    /// True while some pointer that went down on the object is still down.
    bool IsHeld(const SceneObject& object) const;

private:
    struct Pointer {
        Ref<SceneObject> pressed;
        Ref<SceneObject> hovered;
        Vec2 pressPosition;
    };
    enum class Hook { Down, Up, Click, Enter, Exit, Drag };

    void Hover(Pointer& p, SceneObject* over, const PointerEvent& e);
    static void Send(SceneObject* target, Hook hook, const PointerEvent& e);

    std::unordered_map<int64_t, Pointer> pointers_;
    std::vector<UiNode> nodes_;
};

}  // namespace cv
