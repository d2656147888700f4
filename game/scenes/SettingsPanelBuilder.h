#pragma once

namespace cv {
class Engine;
class SceneObject;
}  // namespace cv

namespace scenes {

/// The settings panel under the canvas: music, sound effects and joke mode switches, the three
/// graphics qualities, the frame rate with display sync, the seven language buttons and a close
/// control (Esc also closes it). Every label follows the language. Returns the panel's root object,
/// hidden: activating it shows the panel with a fade, and the close control fades it out and hides it.
/// The switches act through the scene's store, music, sound, quality and frame-rate services, reached
/// when a control is used, so they may be built before or after the panel.
cv::SceneObject& BuildSettingsPanel(cv::Engine& engine, cv::SceneObject& canvas);

}  // namespace scenes
