#pragma once
#include "core/Math.h"

namespace cv {
class AudioSource;
class Button;
class Engine;
class SceneObject;
}  // namespace cv
class FadeAnimation;

/// The pieces the menu's screens are made of (reference pixels of the 1920 x 1080 canvas).
namespace scenes::menu {

/// A dark nine-sliced panel that fades in when shown (canvas group), and blocks pointers to what lies below.
FadeAnimation& Panel(cv::Engine& engine, const char* name, cv::SceneObject& parent, cv::Vec2 anchor, cv::Vec2 at,
                     cv::Vec2 size);
/// A wide button with an optional icon at its left and a localized label (textSize 0: from the
/// button's height); each click plays `click` when there is one.
cv::Button& TextButton(cv::Engine& engine, const char* name, cv::SceneObject& parent, cv::Vec2 anchor, cv::Vec2 at,
                       cv::Vec2 size, const char* key, const char* icon, cv::AudioSource* click, float textSize = 0.0f);

}  // namespace scenes::menu
