/*
 * Turns a touch, held keys or the gamepad's stick into one steering vector. Pointer events and the
 * per-frame Update both end in Apply, which limits the raw pull, stores it and moves the handle;
 * snapping happens only when an axis is read. While pointer_ holds an id, Update stands aside, and
 * letting go applies a zero pull.
 */
#include "ui/Joystick.h"

#include <algorithm>
#include <cmath>

#include "core/SceneObject.h"
#include "core/SteadyMath.h"
#include "ui/CanvasGroup.h"
#include "ui/GamepadState.h"
#include "ui/KeyboardState.h"
#include "ui/UiTree.h"

namespace cv {

namespace {

float Sign(float v) { return v > 0.0f ? 1.0f : -1.0f; }

Vec2 KeyboardPull() {
    const auto held = [](const char* a, const char* b) { return KeyboardState::IsDown(a) || KeyboardState::IsDown(b); };
    return {(held("Right", "D") ? 1.0f : 0.0f) - (held("Left", "A") ? 1.0f : 0.0f),
            (held("Up", "W") ? 1.0f : 0.0f) - (held("Down", "S") ? 1.0f : 0.0f)};
}

}  // namespace

void Joystick::SetSnap(bool snapX, bool snapY) {
    snapX_ = snapX;
    snapY_ = snapY;
}

// Zero has to leave first, since Sign answers -1 for it. With both axes on, the angle from
// straight up picks one of eight 45-degree sectors: input (0.3, 0.9) lies about 18 degrees off, so
// horizontal reads 0 and vertical 1.
float Joystick::Snap(float value, bool horizontal) const {
    if (value == 0.0f) return 0.0f;
    if (axisOptions_ != AxisOptions::Both) return Sign(value);
    const float fromUp = math::Acos(std::clamp(input_.Normalized().y, -1.0f, 1.0f)) * Rad2Deg;  // degrees
    if (horizontal) return (fromUp < 22.5f || fromUp > 157.5f) ? 0.0f : Sign(value);
    return (fromUp > 67.5f && fromUp < 112.5f) ? 0.0f : Sign(value);
}

float Joystick::Horizontal() const { return snapX_ ? Snap(input_.x, true) : input_.x; }
float Joystick::Vertical() const { return snapY_ ? Snap(input_.y, false) : input_.y; }

void Joystick::Apply(Vec2 raw) {
    applied_ = raw;
    if (axisOptions_ == AxisOptions::Horizontal) raw.y = 0.0f;
    if (axisOptions_ == AxisOptions::Vertical) raw.x = 0.0f;
    const float length = raw.Length();
    // Pulls beyond the dead zone are not rescaled, only cut to length 1: keys giving (1, 1) become
    // about (0.71, 0.71).
    input_ = length <= deadZone_ ? Vec2{} : (length > 1.0f ? raw / length : raw);
    RectLayout* handle = handle_.Get();
    if (!handle) return;
    // The handle lives in the base's own space, where the base is as wide as its layout says.
    const std::optional<UiNode> base = UiTree::Locate(Owner());
    // Divides the screen scales out again: a base 300 pixels wide at pixelScale 1.5 and scale 1
    // has radius 100.
    const float radius = base ? base->rect.w * 0.5f / (base->pixelScale * base->scale.x) : 0.0f;
    handle->SetAnchoredPosition(input_ * (radius * handleRange_));
}

void Joystick::PullTowards(Vec2 screenPoint) {
    const std::optional<UiNode> node = UiTree::Locate(Owner());
    if (!node || node->rect.w <= 0.0f || node->rect.h <= 0.0f) return;
    const Vec2 radius{node->rect.w * 0.5f, node->rect.h * 0.5f};
    const Vec2 centre{node->rect.x + radius.x, node->rect.y + radius.y};
    // Screen y grows downwards, so its difference is taken the other way round to make up
    // positive.
    Apply({(screenPoint.x - centre.x) / radius.x, (centre.y - screenPoint.y) / radius.y});
}

void Joystick::Update() {
    if (pointer_) return;
    const Vec2 keys = KeyboardPull();
    // Opposite keys cancel to zero, which leaves the stick in charge.
    const Vec2 pull = keys.SqrLength() > 0.0f ? keys : GamepadState::LeftStick();
    if (pull == applied_) return;  // placing the handle again would only redo the layout walk
    Apply(pull);
}

// Forgetting the pointer makes later drags of that finger miss, as an empty pointer_ equals no id.
void Joystick::OnDisable() {
    pointer_.reset();
    Apply({});
}

bool Joystick::AcceptsPointer() const { return CanvasGroup::AllowsInteraction(Owner()); }

void Joystick::OnPointerDown(const PointerEvent& e) {
    if (pointer_) return;  // another finger already steers
    pointer_ = e.pointerId;
    PullTowards(e.position);
}

void Joystick::OnPointerDrag(const PointerEvent& e) {
    if (pointer_ == e.pointerId) PullTowards(e.position);
}

void Joystick::OnPointerUp(const PointerEvent& e) {
    if (pointer_ != e.pointerId) return;
    pointer_.reset();
    Apply({});
}

}  // namespace cv
