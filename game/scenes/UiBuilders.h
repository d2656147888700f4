#pragma once
#include <vector>

#include "core/Math.h"
#include "core/Ref.h"
#include "ui/TextAlign.h"

namespace cv {
class Button;
class Engine;
class Image;
class SceneObject;
class Text;
}  // namespace cv
class FadeAnimation;
namespace System {
class KeyShortcut;
}

namespace scenes {

/// Size of the round button picture at the 1920 x 1080 reference screen; its icon takes 0.4 of it.
inline constexpr cv::Vec2 RoundButtonSize{160.0f, 160.0f};

/// A user-interface object anchored at one point of its parent (fractions of the parent's
/// rectangle), its centre moved from there by `position`; size in reference pixels.
cv::SceneObject& UiNode(cv::Engine& engine, const char* name, cv::SceneObject& parent, cv::Vec2 anchor,
                        cv::Vec2 position, cv::Vec2 size);

/// UiNode whose pivot is its anchor, so `at` places the corner or edge that faces the anchor.
cv::SceneObject& Anchored(cv::Engine& engine, const char* name, cv::SceneObject& parent, cv::Vec2 anchor, cv::Vec2 at,
                          cv::Vec2 size);

/// An object stretched between two anchors of its parent (fractions), by default over all of it.
cv::SceneObject& Covering(cv::Engine& engine, const char* name, cv::SceneObject& parent,
                          cv::Vec2 anchorMin = {0.0f, 0.0f}, cv::Vec2 anchorMax = {1.0f, 1.0f});

/// A picture of the data folder on the object's rectangle.
cv::Image& Picture(cv::SceneObject& o, const char* picture);

/// A UiNode with a picture that only decorates: pointers pass through it.
void Decoration(cv::Engine& engine, const char* name, cv::SceneObject& parent, cv::Vec2 anchor, cv::Vec2 at,
                cv::Vec2 size, const char* picture);

/// Lets the arrow keys and the gamepad's pad walk the controls of a panel shown over the others, with
/// Return (the gamepad's A) pressing the one in the frame.
void Navigable(cv::SceneObject& panel);

/// An object of its own whose key presses the first shown, pressable button of `buttons`.
System::KeyShortcut& BindKey(cv::Engine& engine, const char* name, const char* key,
                             std::vector<cv::Ref<cv::Button>> buttons);

/// A nine-sliced picture whose corners keep `border` reference pixels.
cv::Image& Sliced(cv::SceneObject& o, const char* picture, float border);

/// The interface's colours: light words, quieter words, the warm accent and the warning red.
inline constexpr cv::Color Ink = cv::Color::Hex(0xfff4dc);
inline constexpr cv::Color Muted = cv::Color::Hex(0xc9b59a);
inline constexpr cv::Color Ember = cv::Color::Hex(0xffc94a);
inline constexpr cv::Color Alarm = cv::Color::Hex(0xff5a3a);

/// Height of a one-line text box in ems: the CJK faces run tall.
inline constexpr float LineHeight = 1.5f;

/// The dark rim of light texts: its colour and how far it stands out (reference pixels).
inline constexpr cv::Color RimColor = cv::Color::Hex(0x1b100d, 0.9f);
inline constexpr cv::Vec2 RimOffset{3.0f, -3.0f};

/// A text that pointers pass through, on one line unless told to `wrap`; a wrapping one runs from
/// the top of its box unless `middle`.
cv::Text& Words(cv::SceneObject& o, float size, cv::Color color, cv::HorizontalAlign align = cv::HorizontalAlign::Center,
                bool bold = false, bool wrap = false, bool middle = false);

/// Words whose text is the key's in the current language, rewritten on every language switch.
cv::Text& LocalizedWords(cv::SceneObject& o, const char* key, float size, cv::Color color,
                         cv::HorizontalAlign align = cv::HorizontalAlign::Center, bool bold = false, bool wrap = false,
                         bool middle = false);

/// A dark rim, so light words read over the world or on the bright buttons.
void Rim(cv::SceneObject& o, cv::Vec2 offset = RimOffset);

/// The nine-slice border of the panel pictures (reference pixels).
inline constexpr float PanelBorder = 40.0f;

/// The wide button: its picture's nine-slice border, its icon's size and place from the left edge,
/// and where its label runs (from the left and right edges), in reference pixels.
inline constexpr float ButtonBorder = 44.0f;
inline constexpr cv::Vec2 ButtonIconSize{64.0f, 64.0f};
inline constexpr float ButtonIconLeft = 28.0f;
inline constexpr float ButtonTextLeft = 106.0f;
inline constexpr float ButtonTextRight = 24.0f;

/// A wide button, pivot at its anchor: `icon` at its left and the key's bold localized label beside
/// it (object `name` + "Label", `textSize` in reference pixels), its box ending `textRight` short of
/// the button's right edge, rimmed unless `rimmed` is false.
cv::Button& TextButton(cv::Engine& engine, const char* name, cv::SceneObject& parent, cv::Vec2 anchor, cv::Vec2 at,
                       cv::Vec2 size, const char* icon, const char* key, float textSize, bool rimmed = true,
                       float textRight = ButtonTextRight);

/// Makes the object a group that fades in and out by `step` of alpha per displayed frame, so it
/// also fades while game time stands still.
FadeAnimation& FadingGroup(cv::SceneObject& o, float step);

/// A round button with an icon on top that pointers pass through to the button.
cv::Button& RoundButton(cv::Engine& engine, const char* name, cv::SceneObject& parent, cv::Vec2 anchor,
                        cv::Vec2 at, const char* icon, cv::Vec2 size = RoundButtonSize);

}  // namespace scenes
