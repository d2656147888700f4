#pragma once

namespace cv {
class AudioSource;
class Engine;
class SceneObject;
}  // namespace cv

namespace scenes {

/// The menu's canvas: the title, play, settings, credits and exit, the best number of days, the
/// recommendation shown on arrival, the credits with their links, the settings panel and the landing
/// setup with its loading panel; Esc goes back from an open panel and Enter plays or lands. Every
/// button plays `click` when there is one. Returns the canvas's object.
cv::SceneObject& BuildMenuInterface(cv::Engine& engine, cv::AudioSource* click);

}  // namespace scenes
