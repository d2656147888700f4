#pragma once

namespace cv {
class Engine;
class SceneObject;
}  // namespace cv

namespace scenes {

/// Designer data of the presentation services: music, the sound-effect source, the rain, the
/// screen post-processing and the frame rate. Each builder creates its objects in the scene being
/// built and returns the root.
namespace presentation {
/// Template name of the rain effect that the graphics quality copies.
inline constexpr const char* RainTemplate = "Rain";
/// World height of the ground the rain ends at: the top of the mine.
inline constexpr float RainGroundY = -9.5f;

/// Registers the rain template (BuildGraphicsQuality does it when it is missing).
void RegisterTemplates(cv::Engine& engine);
}  // namespace presentation

/// The scene's music: the menu's theme, or the game's two mine themes in random order with the
/// attack track.
cv::SceneObject& BuildMusic(cv::Engine& engine, bool inGame);
/// The menu's sound-effect source (the button click) with its SFX volume switch; bind button clicks
/// to the AudioSource on the returned object.
cv::SceneObject& BuildSfx(cv::Engine& engine);
/// The post-processing object and the graphics quality service that switches it and the rain.
cv::SceneObject& BuildGraphicsQuality(cv::Engine& engine);
/// The frame-rate controller: 60 frames per second without display synchronisation.
cv::SceneObject& BuildFrameRate(cv::Engine& engine);

}  // namespace scenes
