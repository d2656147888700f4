#pragma once

namespace cv {
class Engine;
class SceneObject;
}  // namespace cv

namespace scenes {

/// The menu's live background: the camera swinging slowly over the last landed planet's parallax
/// scenery, with the four planets hanging in its sky. The rain comes from the graphics quality.
/// Returns the camera's object.
cv::SceneObject& BuildMenuBackdrop(cv::Engine& engine);

}  // namespace scenes
