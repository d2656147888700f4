#pragma once
#include <cstdint>
#include <optional>

#include "core/Behaviour.h"
#include "core/Ref.h"
#include "ui/PointerHandler.h"
#include "ui/RectLayout.h"

namespace cv {

/// The on-screen stick: a finger anywhere on the base (the object's image) pulls the handle child
/// towards it, and Horizontal()/Vertical() report the pull, -1..1 (right and up positive). The
/// joystick keeps to the one pointer that took it, so other fingers can hold buttons meanwhile.
/// While no pointer holds it, the arrow keys / WASD, or else the gamepad's left stick, drive it.
class Joystick : public Behaviour, public IPointerHandler {
public:
    enum class AxisOptions { Both, Horizontal, Vertical };

    /// -1..1; snapped to -1, 0 or 1 when that axis snaps.
    float Horizontal() const;
    float Vertical() const;
    /// The pull before snapping: zero inside the dead zone, at most length 1.
    Vec2 Input() const { return input_; }
    bool IsHeld() const { return pointer_.has_value(); }

    /// Fraction of the base radius (0..1) that reads as no pull.
    float DeadZone() const { return deadZone_; }
    void SetDeadZone(float zone) { deadZone_ = Clamp01(zone); }
    /// How far the handle travels, as a fraction of the base radius.
    float HandleRange() const { return handleRange_; }
    void SetHandleRange(float range) { handleRange_ = range; }
    AxisOptions GetAxisOptions() const { return axisOptions_; }
    void SetAxisOptions(AxisOptions options) { axisOptions_ = options; }
    /// A snapping axis reads only -1, 0 or 1 (eight directions when both snap).
    void SetSnap(bool snapX, bool snapY);
    void SetHandle(RectLayout* handle) { handle_ = handle; }

    /// Keyboard and gamepad, while no pointer holds the joystick.
    void Update() override;
    void OnDisable() override;

    bool AcceptsPointer() const override;
    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerDrag(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;

private:
    void PullTowards(Vec2 screenPoint);
    /// Axis options, dead zone and the unit circle applied to a raw pull; moves the handle.
    void Apply(Vec2 raw);
    float Snap(float value, bool horizontal) const;

    float deadZone_ = 0.0f;
    float handleRange_ = 1.0f;
    AxisOptions axisOptions_ = AxisOptions::Both;
    bool snapX_ = false;
    bool snapY_ = false;
    Ref<RectLayout> handle_;
    Vec2 input_;
    Vec2 applied_;  // the last raw pull applied
    std::optional<int64_t> pointer_;
};

}  // namespace cv
