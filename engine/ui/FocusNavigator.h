#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "core/Behaviour.h"
#include "core/Math.h"
#include "core/Ref.h"

namespace cv {

class RectLayout;
class SceneObject;
class Selectable;
class UiRaycast;

/// A keyboard and gamepad focus among the controls under its object (a panel), for players without
/// a pointer. Of the navigators shown and not covered by something drawn over them, only the one
/// shown last steers, so a panel opened over another keeps the keys to itself; keys reach only the
/// controls a pointer could (UiRaycast); a control under a nested navigator belongs to that one.
/// Nothing shows until the first arrow key press, which focuses the top-left control; later arrows
/// move to the nearest control on screen in their direction. Left and Right step a focused slider
/// instead. Return presses a focused button or flips a focused toggle. The focus shows as a frame
/// picture laid over the focused control.
class FocusNavigator : public Behaviour {
public:
    /// The frame's picture, nine-sliced (data path; designer).
    std::string framePicture;
    /// Reference pixels kept by the frame's corners, and how far it stands out of the control.
    float frameBorder = 40.0f;
    float frameMargin = 10.0f;

    /// The focused control; null before the first arrow key, after switching off, and while the
    /// control is hidden or cannot be used.
    Selectable* Focused() const;
    /// True when a steering navigator handles `key` this frame, so a shortcut on the same key should
    /// stand aside: Return while a control within reach is focused.
    static bool Handles(std::string_view key);

    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static std::vector<Ref<FocusNavigator>>& Shown();
    static FocusNavigator* Steering(const UiRaycast& screen);
    /// Usable controls within reach under the object, outside nested navigators.
    std::vector<Selectable*> Candidates(const UiRaycast& screen) const;
    void Collect(SceneObject& object, const UiRaycast& screen, std::vector<Selectable*>& out) const;
    /// The nearest candidate from `from` along `direction` (screen pixels, y down).
    Selectable* Nearest(const Selectable& from, Vec2 direction, const UiRaycast& screen) const;
    void Focus(Selectable* control);
    void Activate(Selectable& control);
    void ShowFrame();

    Ref<Selectable> focused_;
    Ref<RectLayout> frame_;
};

}  // namespace cv
