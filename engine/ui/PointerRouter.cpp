/*
 * Turns raw down, move and up reports into hook calls on user-interface elements. For each pointer
 * id it remembers the element hovered and the element pressed; ElementAt finds what lies under a
 * position, Hover sends exit and enter when that changes, and Send delivers each hook to the
 * element's handlers. Drag and up follow the pressed element, wherever the pointer is by then.
 */
#include "ui/PointerRouter.h"

#include "core/Behaviour.h"
#include "core/Guard.h"
#include "ui/Canvas.h"
#include "ui/UiRaycast.h"

namespace cv {

namespace {

// Handlers that are not Behaviours have no enabled switch, so being alive is enough for them.
// Disabled ones are left out for every hook, even up and exit, so a handler that keeps press state
// must drop it when disabled, as Joystick does.
std::vector<IPointerHandler*> HandlersOf(const SceneObject& object) {
    std::vector<IPointerHandler*> out;
    for (const auto& component : object.Components()) {
        if (!component->IsAlive()) continue;
        auto* handler = dynamic_cast<IPointerHandler*>(component.get());
        auto* behaviour = dynamic_cast<Behaviour*>(component.get());
        if (handler && (!behaviour || behaviour->IsActiveAndEnabled())) out.push_back(handler);
    }
    return out;
}

// Indexed by the number of the Hook value, so the names must stay in the order of that enum.
const char* NameOf(int hook) {
    static const char* const names[] = {"pointer down", "pointer up", "click", "pointer enter", "pointer exit", "pointer drag"};
    return names[hook];
}

}  // namespace

// Canvases are tried from the last to the first, and the first one with a graphic at the point
// decides. AcceptsPointer is not asked here: an element that refuses pointers is still found, and
// so still covers what lies below.
SceneObject* PointerRouter::ElementAt(Vec2 screenPixels) {
    const std::vector<Canvas*> canvases = Canvas::Active();
    for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
        nodes_.clear();
        UiTree::Collect(**c, nodes_);
        const UiNode* top = UiRaycast::TopmostAt(nodes_, screenPixels);
        if (!top) continue;
        for (SceneObject* o = top->object; o; o = o->Parent())
            if (!HandlersOf(*o).empty()) return o;
        return nullptr;  // the topmost graphic hides what lies below, even without a handler
    }
    return nullptr;
}

bool PointerRouter::IsHeld(const SceneObject& object) const {
    for (const auto& [id, p] : pointers_)
        if (p.pressed.Get() == &object) return true;
    return false;
}

void PointerRouter::Send(SceneObject* target, Hook hook, const PointerEvent& e) {
    if (!target || !target->IsAlive()) return;
    // Ends of a press arrive even at a handler that stopped accepting, so none stays held.
    const bool always = hook == Hook::Up || hook == Hook::Exit;
    const Ref<SceneObject> alive(target);
    for (IPointerHandler* handler : HandlersOf(*target)) {
        if (!alive) return;  // an earlier handler destroyed the element
        if (!always && !handler->AcceptsPointer()) continue;
        GuardedCall(target->Name(), NameOf(static_cast<int>(hook)), [&] {
            switch (hook) {
                case Hook::Down: handler->OnPointerDown(e); break;
                case Hook::Up: handler->OnPointerUp(e); break;
                case Hook::Click: handler->OnPointerClick(e); break;
                case Hook::Enter: handler->OnPointerEnter(e); break;
                case Hook::Exit: handler->OnPointerExit(e); break;
                case Hook::Drag: handler->OnPointerDrag(e); break;
            }
        });
    }
}

void PointerRouter::Hover(Pointer& p, SceneObject* over, const PointerEvent& e) {
    SceneObject* before = p.hovered.Get();
    if (before == over) return;
    // Stored before the hooks run, so handlers already meet the new hover state.
    p.hovered = over;
    Send(before, Hook::Exit, e);
    Send(over, Hook::Enter, e);
}

void PointerRouter::PointerDown(int64_t pointerId, Vec2 screenPixels) {
    if (auto it = pointers_.find(pointerId); it != pointers_.end() && it->second.pressed)
        PointerUp(pointerId, screenPixels);  // a missed release
    Pointer& p = pointers_[pointerId];
    SceneObject* target = ElementAt(screenPixels);
    p.pressPosition = screenPixels;
    const PointerEvent e{pointerId, screenPixels, screenPixels};
    Hover(p, target, e);
    // Set before the down hook, so IsHeld is already true inside OnPointerDown.
    p.pressed = target;
    Send(target, Hook::Down, e);
}

void PointerRouter::PointerMove(int64_t pointerId, Vec2 screenPixels) {
    Pointer& p = pointers_[pointerId];
    const PointerEvent e{pointerId, screenPixels, p.pressPosition};
    Hover(p, ElementAt(screenPixels), e);
    // Without a press the target is null and Send does nothing, so plain mouse movement only
    // hovers.
    Send(p.pressed.Get(), Hook::Drag, e);
}

void PointerRouter::PointerUp(int64_t pointerId, Vec2 screenPixels) {
    Pointer& p = pointers_[pointerId];
    const PointerEvent e{pointerId, screenPixels, p.pressPosition};
    // Looked up before any hook runs, so an up handler that hides or moves elements cannot change
    // whether this counts as a click.
    SceneObject* over = ElementAt(screenPixels);
    SceneObject* pressed = p.pressed.Get();
    // Cleared first, so this pointer no longer counts in IsHeld during the up and click hooks.
    p.pressed.Reset();
    Send(pressed, Hook::Up, e);
    if (pressed && pressed == over) Send(pressed, Hook::Click, e);
    // A lifted finger is nowhere; the mouse stays over what it is over.
    Hover(p, pointerId == MouseId ? over : nullptr, e);
    // The mouse entry stays, as it remembers the hovered element for the next move.
    if (pointerId != MouseId) pointers_.erase(pointerId);
}

// Ends each press with up and exit but no click. The current position is not kept per pointer, so
// the events carry the press position instead.
void PointerRouter::CancelAll() {
    for (auto& [id, p] : pointers_) {
        const PointerEvent e{id, p.pressPosition, p.pressPosition};
        SceneObject* pressed = p.pressed.Get();
        p.pressed.Reset();
        Send(pressed, Hook::Up, e);
        Hover(p, nullptr, e);
    }
    pointers_.clear();
}

}  // namespace cv
