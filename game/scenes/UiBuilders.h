#pragma once
#include "core/Math.h"

namespace cv {
class Button;
class Engine;
class Image;
class SceneObject;
}  // namespace cv

namespace scenes {

/// Size of the round button picture at the 1920 x 1080 reference screen; its icon takes 0.4 of it.
inline constexpr cv::Vec2 RoundButtonSize{160.0f, 160.0f};

/// A user-interface object anchored at one point of its parent (fractions of the parent's
/// rectangle), its centre moved from there by `position`; size in reference pixels.
cv::SceneObject& UiNode(cv::Engine& engine, const char* name, cv::SceneObject& parent, cv::Vec2 anchor,
                        cv::Vec2 position, cv::Vec2 size);

/// A picture of the data folder on the object's rectangle.
cv::Image& Picture(cv::SceneObject& o, const char* picture);

/// A round button with an icon on top that pointers pass through to the button.
cv::Button& RoundButton(cv::Engine& engine, const char* name, cv::SceneObject& parent, cv::Vec2 anchor,
                        cv::Vec2 at, const char* icon, cv::Vec2 size = RoundButtonSize);

}  // namespace scenes
