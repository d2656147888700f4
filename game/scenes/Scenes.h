#pragma once

namespace cv {
class Engine;
}

namespace scenes {

/// Registers the scenes "Menu" and "Game" and every template with the engine.
void RegisterAll(cv::Engine& engine);

/// The store of progress and settings, as the menu creates it; does nothing when one is live. Call it
/// outside any build scope before loading "Game" directly (tests, designers starting it on its own),
/// so the store is awake before the scene's builders run.
void EnsureStore(cv::Engine& engine);

}  // namespace scenes
